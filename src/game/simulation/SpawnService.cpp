/*
 * Turns an entity's template components into a scene object and returns its view. Spawn picks the
 * base to ask, by key or by kind and level, and InstantiateLinkable builds the template it gets
 * back. The entity is only read: linking the view to it is left to the caller.
 */
#include "game/simulation/SpawnService.h"

#include <stdexcept>
#include <string>

#include "engine/ecs/World.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {

SpawnService::SpawnService(Container& container, std::shared_ptr<IPrefabsBase> prefabs,
                           std::shared_ptr<IFabricPrefabsBase> fabric, std::shared_ptr<IFxBase> fx,
                           std::shared_ptr<IPauseService>)
    : _container(container), _prefabsBase(std::move(prefabs)), _fabricBase(std::move(fabric)), _fxBase(std::move(fx)) {}

ILinkable* SpawnService::Spawn(Entity entity) {
    if (entity.Has<PrefabComponent>() && !entity.Has<FabricComponent>()) {
        return InstantiateLinkable(_prefabsBase->Get(entity.Get<PrefabComponent>().Value));
    }
    // An entity with key "Environment" and fabric level 2 skips the branch above and is resolved
    // here, as Environment at level 2.
    if (entity.Has<FabricComponent>()) {
        const FabricComponent& fabric = entity.Get<FabricComponent>();
        return InstantiateLinkable(_fabricBase->Get(fabric.Value, fabric.Level));
    }
    throw std::runtime_error("[SpawnService] Can't instantiate entity with uid: Entity-" +
                             std::to_string(entity.Index()) + ":" + std::to_string(entity.Generation()));
}

ILinkable* SpawnService::InstantiateLinkable(const TemplateRef& prefab) {
    InstantiateParams params;
    params.scene = SceneManager::Main().GetActiveScene();
    params.position = Vector3::Zero();
    params.rotation = Quaternion::Identity();
    params.container = &_container;
    SceneObject& root = PrefabLibrary::Main().Load(prefab.path)->Instantiate(params);
    // The object is already in the scene at this point, so a null result still leaves it there.
    return root.GetComponent<ILinkable>();
}

}  // namespace sixages::game
