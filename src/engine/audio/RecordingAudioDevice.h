#pragma once
/// RecordingAudioDevice: a silent sound device that writes down every sound it is asked to play, for
/// headless runs and tests that check what a player would hear.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace sixages {

/// Decodes nothing. A looping sound plays until stopped; any other counts as finished once started.
/// Main thread only.
class RecordingAudioDevice final : public IAudioDevice {
public:
    /// One sound as it was started.
    struct Played {
        /// The clip's resource path ("Sound/Fx/pickup"): its file below AudioClips' sound folder, without
        /// the extension.
        std::string clip;
        bool loop = false;
        /// Whether it started held by the listener's pause.
        bool paused = false;
        float volume = 1.0f;
    };

    ClipId LoadClip(const std::filesystem::path& file) override;
    void FreeClip(ClipId) override {}
    VoiceId Play(ClipId clip, float volume, bool loop, bool paused) override;
    void Stop(VoiceId voice) override { _looping.erase(voice); }
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override { return _looping.contains(voice); }

    /// Every sound started so far, oldest first.
    const std::vector<Played>& Log() const { return _log; }
    /// Whether a looping voice is held paused now.
    bool IsPaused(VoiceId voice) const;
    /// The clips of the looping sounds not stopped yet, oldest first.
    std::vector<std::string> Sounding() const;
    /// Number of clips loaded.
    std::size_t LoadCount() const { return _clips.size(); }

private:
    std::map<ClipId, std::string> _clips;
    struct Loop {
        std::string clip;
        bool paused = false;
    };

    std::map<VoiceId, Loop> _looping;
    std::vector<Played> _log;
    VoiceId _nextVoice = 1;
};

}  // namespace sixages
