#pragma once
/// Spawning: makes the scene object of an entity from its template and returns its view.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/ecs/Entity.h"
#include "game/simulation/ILinkable.h"

namespace sixages {
class Container;
}

namespace sixages::game {

class IPrefabsBase;
class IFabricPrefabsBase;
class IFxBase;
class IPauseService;
struct TemplateRef;

/// Makes the view of an entity.
template <class TEntity, class TView>
class ISpawnService {
public:
    virtual ~ISpawnService() = default;
    /// The new view; null when the template has none.
    virtual TView* Spawn(TEntity entity) = 0;
};

/// Spawns from the templates base (PrefabComponent) or the fabric base (FabricComponent, which wins).
class SpawnService final : public ISpawnService<Entity, ILinkable> {
public:
    using Dependencies = di::Deps<Container, IPrefabsBase, IFabricPrefabsBase, IFxBase, IPauseService>;
    /// The pause service is taken and not kept.
    SpawnService(Container& container, std::shared_ptr<IPrefabsBase> prefabs, std::shared_ptr<IFabricPrefabsBase> fabric,
                 std::shared_ptr<IFxBase> fx, std::shared_ptr<IPauseService> pause);

    /// Instantiates the entity's template. Throws std::runtime_error
    /// "[SpawnService] Can't instantiate entity with uid: <entity>" when it has neither template component.
    ILinkable* Spawn(Entity entity) override;
    /// Instantiates a template through the container at the origin, without parent, in the active scene;
    /// the first ILinkable on the new root, or null.
    ILinkable* InstantiateLinkable(const TemplateRef& prefab);

private:
    Container& _container;
    std::shared_ptr<IPrefabsBase> _prefabsBase;
    std::shared_ptr<IFabricPrefabsBase> _fabricBase;
    std::shared_ptr<IFxBase> _fxBase;
};

}  // namespace sixages::game
