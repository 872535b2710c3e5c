// The sources are handed to KvAudio by its factory instead of being bound, so no other service can reach
// around the audio service to them. The sources object belongs to the persistent scene, which outlives
// every scene change; it is destroyed with the last holder of the sources, so a project context that is
// torn down (the end of a test, a restart) leaves no object behind.
#include "game/support/audio/AudioInstaller.h"

#include <memory>
#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/persistence/IPlayerPrefsManager.h"
#include "game/support/audio/KvAudio.h"
#include "game/support/audio/KvAudioInitializer.h"
#include "game/support/audio/KvAudioSources.h"
#include "game/support/audio/KvAudioUiPlayables.h"
#include "game/support/audio/UiSound.h"

namespace sixages::game {
namespace {

// Destroys the instantiated object when the last reference to its sources goes.
struct InstanceOwner {
    InstanceOwner() = default;
    InstanceOwner(const InstanceOwner&) = delete;
    InstanceOwner& operator=(const InstanceOwner&) = delete;
    Ref<SceneObject> object;
    ~InstanceOwner() {
        if (object)
            DestroyImmediate(*object);
    }
};

std::shared_ptr<IKvAudioSources> InstantiateSources(const std::string& key) {
    InstantiateParams params;
    params.scene = &Scene::Persistent();
    SceneObject& object = PrefabLibrary::Main().Load(key)->Instantiate(params);
    auto owner = std::make_shared<InstanceOwner>();
    owner->object = Ref<SceneObject>(&object);
    auto* sources = object.GetComponent<KvAudioSources>();
    if (sources == nullptr)
        throw std::runtime_error("[AudioInstaller] the template " + key + " has no KvAudioSources");
    return std::shared_ptr<IKvAudioSources>(owner, sources);
}

}  // namespace

AudioInstaller::AudioInstaller(std::string audioSources) : _audioSources(std::move(audioSources)) {}

void AudioInstaller::InstallBindings(Container& container) {
    auto sources = InstantiateSources(_audioSources);
    container.BindInterfacesAndSelf<KvAudio, IKvAudio, IKvAudioSettings>().NonLazy().FromFactory(
        [sources](Container& c) {
            return std::make_shared<KvAudio>(c.Resolve<IPlayerPrefsManager>(), sources);
        });
    BindSceneUiSounds(container);
    container.BindInterfaces<KvAudioInitializer, IInitializable>().NonLazy();
}

void BindSceneUiSounds(Container& container) {
    container.BindInterfaces<KvAudioUiPlayables, IInitializable>().NonLazy();
}

}  // namespace sixages::game
