#pragma once
/// IAudioDevice: what audio sources ask of a sound device. SdlMixerAudioDevice mixes through SDL_mixer;
/// NullAudioDevice plays nothing, for runs without sound.

#include <cstdint>
#include <filesystem>

namespace sixages {

/// A clip's samples held by one device.
using ClipId = std::uint32_t;
/// One sound a device was asked to play; stale once it has finished or been stopped.
using VoiceId = std::uint64_t;
/// What Play returns when it started nothing.
inline constexpr VoiceId kNoVoice = 0;

/// Calls about a voice that has finished, been stopped or is kNoVoice do nothing. Main thread only.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Reads and decodes the WAV or OGG file `file`; std::runtime_error naming the file when that fails.
    virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
    /// Opens `file` to be decoded while it plays, a little ahead of the mix, off the calling thread (music):
    /// only its header is read now. One streamed voice sounds at a time: starting another stops the one
    /// before. std::runtime_error naming the file when it cannot be opened. Devices that keep no samples
    /// load it as any clip.
    virtual ClipId LoadStream(const std::filesystem::path& file) { return LoadClip(file); }
    /// Releases a loaded clip, stopping every voice that plays it.
    virtual void FreeClip(ClipId clip) = 0;
    /// Starts `clip` at `volume` [Range: 0..1], once or looping, held paused or sounding; kNoVoice when
    /// the device has no free voice.
    virtual VoiceId Play(ClipId clip, float volume, bool loop, bool paused) = 0;
    /// Silences the voice for good.
    virtual void Stop(VoiceId voice) = 0;
    /// Changes the voice's volume. [Range: 0..1]
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Holds the voice where it is, or lets it go on.
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    /// Whether the voice has neither finished nor been stopped; a paused one counts as playing.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace sixages
