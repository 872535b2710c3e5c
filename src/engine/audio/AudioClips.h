#pragma once
/// AudioClips: sound clips by resource path, read from the assets' sound folder and kept once loaded.

#include <filesystem>
#include <memory>
#include <string>

namespace sixages {

class AudioClip;

/// A resource path names a file below <assets root>/sound without its extension: "Sound/Fx/collect" is
/// Sound/Fx/collect.wav or, failing that, Sound/Fx/collect.ogg. Main thread only.
class AudioClips {
public:
    /// Points loading at an assets root ("assets" until set) and forgets the clips loaded so far.
    static void SetAssetsRoot(std::filesystem::path root);
    /// The folder clips are read from: <assets root>/sound.
    static std::filesystem::path SoundFolder();
    /// Whether a file exists for `path`.
    static bool Exists(const std::string& path);
    /// The clip for `path`, loaded onto Audio::Device() on first use and shared after. std::runtime_error
    /// naming the path when no file exists for it, or naming the file when it cannot be decoded.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// The same for a long sound that is decoded as it plays (music), so loading it reads only its
    /// header; kept apart from the clips Load decodes. Only one streamed clip sounds at a time.
    static std::shared_ptr<AudioClip> LoadStreamed(const std::string& path);
    /// Forgets the loaded clips; each is released once nothing else holds it.
    static void Clear();
};

}  // namespace sixages
