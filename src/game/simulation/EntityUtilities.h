#pragma once
/// Entity utilities: creating uid and linked entities, and finding entities by uid, view or owner.

#include "engine/ecs/World.h"
#include "game/simulation/EventComponents.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/UIdComponent.h"

namespace sixages {
class SceneObject;
}

namespace sixages::game {

/// Creating entities with identities.
struct EcsEntityCreationExt {
    /// A new entity with a fresh uid.
    static Entity CreateUidEntity(World& world);

    /// A new uid entity linked to `link` through MonoLinkComponent<T> (with its added-event marker); the
    /// link is told its entity.
    template <class T>
    static Entity CreateMonoLinkEntity(World& world, T& link) {
        Entity entity = CreateUidEntity(world);
        entity.Get<MonoLinkComponent<T>>().View = Ref<T>(link);
        entity.Get<EventAddComponent<MonoLinkComponent<T>>>();
        link.Link(entity);
        return entity;
    }

    /// As above, owned by the entity with uid `parentUid` (OwnerComponent, set before the marker).
    template <class T>
    static Entity CreateMonoLinkEntity(World& world, T& link, Uid parentUid) {
        Entity entity = CreateUidEntity(world);
        entity.Get<MonoLinkComponent<T>>().View = Ref<T>(link);
        entity.Get<OwnerComponent>().Value = parentUid;
        entity.Get<EventAddComponent<MonoLinkComponent<T>>>();
        link.Link(entity);
        return entity;
    }
};

/// Searches over Filters.
struct EcsFilterExt {
    /// In a Filter that includes LinkComponent: the entity whose view is `sceneObject`, in Filter order.
    /// std::invalid_argument for a Filter without LinkComponent.
    static bool TryGetLinkOf(Filter& filter, const SceneObject& sceneObject, Entity& entity);
    /// In a Filter that includes UIdComponent: the entity whose uid is the child's owner uid.
    /// std::invalid_argument for a Filter without UIdComponent.
    static bool TryGetParentOf(Filter& filter, Entity child, Entity& parent);
};

}  // namespace sixages::game
