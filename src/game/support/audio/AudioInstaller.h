#pragma once
/// AudioInstaller: the project context's audio: the persistent audio sources, the audio service with its
/// switches, the click sounds of the project's sound-playable objects and the first-start switches.

#include <string>

#include "engine/di/Installer.h"

namespace sixages::game {

/// Instantiates the template `audioSources` (an object with KvAudioSources; "audio/KvAudioSources" by
/// default) from the main template library into the persistent scene, then binds: KvAudio as itself,
/// IKvAudio and IKvAudioSettings, single, eager, with those sources (which nothing else can resolve);
/// KvAudioUiPlayables, single, eager; KvAudioInitializer, single, eager. The container must have an
/// IPlayerPrefsManager. The sources object is destroyed when the audio service goes. KvAudioSources must
/// be registered as a template type first.
class AudioInstaller final : public IInstaller {
public:
    /// The default template key of the audio sources.
    static constexpr const char* kAudioSourcesTemplate = "audio/KvAudioSources";

    explicit AudioInstaller(std::string audioSources = kAudioSourcesTemplate);
    void InstallBindings(Container& container) override;

private:
    std::string _audioSources;
};

/// Binds KvAudioUiPlayables, single, eager, in a scene context, so that the click sounds of that scene's
/// sound-playable objects are hooked when it starts; IKvAudio comes from the project.
void BindSceneUiSounds(Container& container);

}  // namespace sixages::game
