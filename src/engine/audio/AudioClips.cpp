// WAV comes before OGG: the short effect and interface sounds are WAV, and a WAV needs no decoder library.
#include "engine/audio/AudioClips.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FrameProfile.h"

namespace sixages {
namespace {

// One path can be in both maps at once, as two separate clips with their own handles.
struct Store {
    std::filesystem::path root = "assets";
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> streamed;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<std::filesystem::path> FileOf(const std::string& path) {
    // Without this check an empty path would look for a file named just ".wav".
    if (path.empty())
        return std::nullopt;
    for (const char* extension : {".wav", ".ogg"}) {
        // The extension is appended, not replaced, so a dot in the name survives: "step.1" is
        // looked up as "step.1.wav", then "step.1.ogg".
        std::filesystem::path file = AudioClips::SoundFolder() / (path + extension);
        if (std::filesystem::is_regular_file(file))
            return file;
    }
    return std::nullopt;
}

std::shared_ptr<AudioClip> LoadInto(std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& loaded,
                                    const std::string& path, bool streamed) {
    // A hit looks at neither the disk nor the current device, which is why Audio::Use clears the
    // store when the device changes.
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    const auto file = FileOf(path);
    if (!file) {
        throw std::runtime_error("audio clip \"" + path + "\" not found: no " + path + ".wav or " + path +
                                 ".ogg in " + AudioClips::SoundFolder().string());
    }
    const ProfileScope scope("audio load " + path);
    auto clip = std::make_shared<AudioClip>(path, *file, Audio::Device(), streamed);
    // Reached only once the clip is built, so a failed load leaves no entry and the next call
    // tries again.
    loaded.emplace(path, clip);
    return clip;
}

}  // namespace

void AudioClips::SetAssetsRoot(std::filesystem::path root) {
    // Keys do not include the root, so clips from the old one would otherwise answer for the same
    // paths under the new.
    Clear();
    TheStore().root = std::move(root);
}

std::filesystem::path AudioClips::SoundFolder() {
    return TheStore().root / "sound";
}

// Finds the file without opening it, so Load can still throw for a path that exists.
bool AudioClips::Exists(const std::string& path) {
    return FileOf(path).has_value();
}

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& path) {
    return LoadInto(TheStore().loaded, path, false);
}

std::shared_ptr<AudioClip> AudioClips::LoadStreamed(const std::string& path) {
    return LoadInto(TheStore().streamed, path, true);
}

// A clip still held elsewhere lives on, but the next load of its path makes a second one.
void AudioClips::Clear() {
    TheStore().loaded.clear();
    TheStore().streamed.clear();
}

}  // namespace sixages
