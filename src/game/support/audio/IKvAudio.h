#pragma once
/// IKvAudio and IKvAudioSettings: what the game asks of its audio service: music, one-shot effect and
/// interface sounds, volumes, and the two stored on/off switches.

#include <memory>
#include <string>

namespace sixages {
class AudioClip;
}  // namespace sixages

namespace sixages::game {

/// Playback.
class IKvAudio {
public:
    virtual ~IKvAudio() = default;
    /// Starts `track` from its beginning on the music source, when music is on.
    virtual void PlayMusic(std::shared_ptr<AudioClip> track) = 0;
    /// Stops the music, whatever the switch says.
    virtual void StopMusic() = 0;
    /// Holds every sound except the interface and effect sounds.
    virtual void PauseMusic() = 0;
    /// Lets the held sounds go on.
    virtual void UnpauseMusic() = 0;
    /// Plays the clip "Sound/Fx/<clip>" once over what sounds, when sound effects are on.
    virtual void PlayFx(const std::string& clip) = 0;
    /// Plays the clip "Sound/Ui/<clip>" once over what sounds, when sound effects are on.
    virtual void PlayUi(const std::string& clip) = 0;
    /// Volume of the music source. [Range: 0..1, clamped]
    virtual void SetMusicVolume(float val) = 0;
    /// Volume of the interface and effect source. [Range: 0..1, clamped]
    virtual void SetFxAndUiVolume(float val) = 0;
};

/// The switches, kept in the preferences; both read true until set.
class IKvAudioSettings {
public:
    virtual ~IKvAudioSettings() = default;
    /// Whether PlayMusic plays.
    virtual bool MusicEnabled() = 0;
    virtual void SetMusicEnabled(bool value) = 0;
    /// Whether PlayFx and PlayUi play.
    virtual bool SoundFxEnabled() = 0;
    virtual void SetSoundFxEnabled(bool value) = 0;
};

}  // namespace sixages::game
