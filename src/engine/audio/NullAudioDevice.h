#pragma once
/// NullAudioDevice: the sound device of headless runs and of machines without sound; it plays nothing.

#include "engine/audio/IAudioDevice.h"

namespace sixages {

/// Accepts every clip file without decoding it and starts no voice, so sources never report playing.
class NullAudioDevice final : public IAudioDevice {
public:
    ClipId LoadClip(const std::filesystem::path& file) override;
    void FreeClip(ClipId) override {}
    VoiceId Play(ClipId, float, bool, bool) override { return kNoVoice; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    bool IsPlaying(VoiceId) const override { return false; }

private:
    ClipId nextClip_ = 1;
};

}  // namespace sixages
