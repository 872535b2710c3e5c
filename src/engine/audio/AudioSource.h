#pragma once
/// AudioSource: a scene object's voice: plays its clip, plays other clips once over it, stops, sets volume.

#include <memory>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

class AudioClip;

/// Plays only while active and enabled; disabling or destroying it stops its sounds. Sounds play on the
/// device their clip was loaded onto. Main thread only.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    /// The clip Play starts; null at first.
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    /// Changes the clip; stops what Play started when the clip differs.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Volume of all its sounds, playing ones included; 1 at first. [Range: 0..1, clamped]
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// Whether Play repeats the clip until stopped; false at first. Applies from the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Whether its sounds go on while the listener's pause holds; false at first.
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore);

    /// Starts the clip from its beginning, cutting off what Play started before; no clip: nothing.
    void Play();
    /// Plays `clip` once over whatever already sounds, leaving the clip and its sound alone;
    /// std::invalid_argument without a clip.
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    /// Silences everything it plays, one-shots included.
    void Stop();
    /// Whether any of its sounds has not finished yet; one held by the listener's pause counts.
    bool IsPlaying() const;

private:
    friend class AudioListener;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceId id = kNoVoice;
        bool oneShot = false;
    };

    static bool Finished(const Voice& voice);

    void OnDisable() override { Stop(); }
    void PlayVoice(std::shared_ptr<AudioClip> clip, bool loop, bool oneShot);
    void StopWhere(bool (*match)(const Voice&));
    void ApplyPause();
    bool HeldByListener() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool ignoreListenerPause_ = false;
    std::vector<Voice> voices_;
};

}  // namespace sixages
