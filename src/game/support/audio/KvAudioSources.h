#pragma once
/// KvAudioSources: the scene object with the game's two audio sources, music and interface-and-effects,
/// which survives scene changes.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace sixages {
class AudioSource;
}  // namespace sixages

namespace sixages::game {

/// The two sources.
class IKvAudioSources {
public:
    virtual ~IKvAudioSources() = default;
    /// The source that plays music.
    virtual AudioSource& MusicAudioSource() const = 0;
    /// The source that plays interface and effect sounds.
    virtual AudioSource& UiAndFxAudioSource() const = 0;
};

/// Template fields "musicAudioSource" and "uiAndFxAudioSource" (paths of objects with an AudioSource).
/// When first activated it moves its object out of the scene it was made in, so it outlives scene loads.
/// The accessors throw std::runtime_error naming the field when the template did not give it.
class KvAudioSources final : public Behaviour, public IKvAudioSources {
public:
    AudioSource& MusicAudioSource() const override;
    AudioSource& UiAndFxAudioSource() const override;

    /// Registers the type for templates as "KvAudioSources".
    static void RegisterType();

private:
    void Awake() override;

    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> uiAndFxAudioSource;
};

}  // namespace sixages::game
