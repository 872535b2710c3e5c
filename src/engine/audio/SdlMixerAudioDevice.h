#pragma once
/// SdlMixerAudioDevice: the sound device that mixes clips through SDL_mixer on SDL's audio output.

#include <memory>

#include "engine/audio/IAudioDevice.h"

namespace sixages {

/// Opens SDL audio and the mixer for its lifetime. Clips are decoded whole into memory and each of their
/// voices takes one of a fixed set of mixer channels; streamed clips play on the mixer's music stream,
/// decoded on SDL's audio thread as it mixes. One device at a time.
class SdlMixerAudioDevice final : public IAudioDevice {
public:
    /// Number of sounds that can play at once.
    static constexpr int kVoices = 32;

    /// Opens the system's audio output, or SDL's silent dummy driver when `dummyDriver`;
    /// std::runtime_error with SDL's reason when no output can be opened.
    explicit SdlMixerAudioDevice(bool dummyDriver);
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    ClipId LoadClip(const std::filesystem::path& file) override;
    ClipId LoadStream(const std::filesystem::path& file) override;
    void FreeClip(ClipId clip) override;
    VoiceId Play(ClipId clip, float volume, bool loop, bool paused) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    struct State;
    // The mixer channel of a voice still owned by it (kVoices: the music stream); -1 once it is stale.
    int ChannelOf(VoiceId voice) const;
    VoiceId PlayStream(ClipId clip, float volume, bool loop, bool paused);

    std::unique_ptr<State> state_;
};

}  // namespace sixages
