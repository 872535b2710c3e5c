#pragma once
// A device that keeps what it was told about each voice, for the tests of the types above devices.
#include <map>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace sixages {

class FakeAudioDevice final : public IAudioDevice {
public:
    struct Sound {
        ClipId clip = 0;
        float volume = 0;
        bool loop = false;
        bool paused = false;
    };

    ClipId LoadClip(const std::filesystem::path& file) override {
        loaded.push_back(file);
        return nextClip_++;
    }
    ClipId LoadStream(const std::filesystem::path& file) override {
        streamed.push_back(file);
        return nextClip_++;
    }
    void FreeClip(ClipId clip) override {
        std::erase_if(sounds, [clip](const auto& s) { return s.second.clip == clip; });
    }
    VoiceId Play(ClipId clip, float volume, bool loop, bool paused) override {
        sounds[nextVoice_] = Sound{clip, volume, loop, paused};
        return nextVoice_++;
    }
    void Stop(VoiceId voice) override { sounds.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override {
        if (sounds.contains(voice))
            sounds[voice].volume = volume;
    }
    void SetPaused(VoiceId voice, bool paused) override {
        if (sounds.contains(voice))
            sounds[voice].paused = paused;
    }
    bool IsPlaying(VoiceId voice) const override { return sounds.contains(voice); }

    // A sound that reaches its end by itself.
    void Finish(VoiceId voice) { sounds.erase(voice); }

    // Every file loaded, in order.
    std::vector<std::filesystem::path> loaded;
    std::vector<std::filesystem::path> streamed;
    // The voices still playing.
    std::map<VoiceId, Sound> sounds;

private:
    ClipId nextClip_ = 1;
    VoiceId nextVoice_ = 1;
};

}  // namespace sixages
