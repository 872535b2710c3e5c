/*
 * Registration ties two template field names to the source references, and the accessors test
 * their reference on each call. A template lacking one therefore fails at first use, not at load:
 * the effect source in KvAudio::Initialize, the music source when music is first played, stopped
 * or given a volume.
 */
#include "game/support/audio/KvAudioSources.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace sixages::game {
namespace {

AudioSource& Required(const Ref<AudioSource>& source, const char* field) {
    if (!source)
        throw std::runtime_error(std::string("[KvAudioSources] the template gives no AudioSource for ") +
                                 field);
    return *source;
}

}  // namespace

AudioSource& KvAudioSources::MusicAudioSource() const {
    return Required(musicAudioSource, "musicAudioSource");
}

AudioSource& KvAudioSources::UiAndFxAudioSource() const {
    return Required(uiAndFxAudioSource, "uiAndFxAudioSource");
}

void KvAudioSources::Awake() {
    GetSceneObject().DontDestroyOnLoad();
}

void KvAudioSources::RegisterType() {
    ComponentRegistry::Main()
        .Register<KvAudioSources>("KvAudioSources")
        .Field("musicAudioSource", &KvAudioSources::musicAudioSource)
        .Field("uiAndFxAudioSource", &KvAudioSources::uiAndFxAudioSource);
}

}  // namespace sixages::game
