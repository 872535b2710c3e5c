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

struct Store {
    std::filesystem::path root = "assets";
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<std::filesystem::path> FileOf(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = AudioClips::SoundFolder() / (path + extension);
        if (std::filesystem::is_regular_file(file))
            return file;
    }
    return std::nullopt;
}

}  // namespace

void AudioClips::SetAssetsRoot(std::filesystem::path root) {
    Clear();
    TheStore().root = std::move(root);
}

std::filesystem::path AudioClips::SoundFolder() {
    return TheStore().root / "sound";
}

bool AudioClips::Exists(const std::string& path) {
    return FileOf(path).has_value();
}

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& path) {
    auto& loaded = TheStore().loaded;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    const auto file = FileOf(path);
    if (!file) {
        throw std::runtime_error("audio clip \"" + path + "\" not found: no " + path + ".wav or " + path +
                                 ".ogg in " + SoundFolder().string());
    }
    const ProfileScope scope("audio load " + path);
    auto clip = std::make_shared<AudioClip>(path, *file, Audio::Device());
    loaded.emplace(path, clip);
    return clip;
}

void AudioClips::Clear() {
    TheStore().loaded.clear();
}

}  // namespace sixages
