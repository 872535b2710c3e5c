/*
 * Makes entities with fresh uids and finds entities by scanning a caller's filter for a view or an
 * owner. Both searches check the filter first, return the first match, and give the null entity
 * with false when there is none.
 */
#include "game/simulation/EntityUtilities.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace sixages::game {
namespace {

// Entity::Get adds a component that is missing, so scanning a filter without T would change the
// entities it visits; the check stops that before the loop.
template <class T>
void RequireIncluded(const Filter& filter, const char* what) {
    const auto& include = filter.Mask().include;
    if (std::find(include.begin(), include.end(), ComponentTypeOf<T>()) == include.end()) {
        throw std::invalid_argument(std::string(what) + " needs a filter that includes " + ComponentTypeName(ComponentTypeOf<T>()));
    }
}

}  // namespace

Entity EcsEntityCreationExt::CreateUidEntity(World& world) {
    Entity entity = world.NewEntity();
    entity.Get<UIdComponent>().Value = UidGenerator::Next();
    return entity;
}

bool EcsFilterExt::TryGetLinkOf(Filter& filter, const SceneObject& sceneObject, Entity& entity) {
    RequireIncluded<LinkComponent>(filter, "TryGetLinkOf");
    for (std::int32_t i = 0; i < filter.GetEntitiesCount(); ++i) {
        const Entity candidate = filter.GetEntity(i);
        const ILinkable* view = candidate.Get<LinkComponent>().View.Get();
        // Views are matched by instance id, so objects with equal names stay distinct, and links
        // whose view is null are skipped.
        if (view != nullptr && view->InstanceId() == sceneObject.InstanceId()) {
            entity = candidate;
            return true;
        }
    }
    entity = Entity();
    return false;
}

bool EcsFilterExt::TryGetParentOf(Filter& filter, Entity child, Entity& parent) {
    RequireIncluded<UIdComponent>(filter, "TryGetParentOf");
    parent = Entity();
    // Tested with Has because Get would give an ownerless child an OwnerComponent.
    if (!child.Has<OwnerComponent>()) {
        return false;
    }
    const Uid owner = child.Get<OwnerComponent>().Value;
    for (std::int32_t i = 0; i < filter.GetEntitiesCount(); ++i) {
        const Entity candidate = filter.GetEntity(i);
        if (candidate.Get<UIdComponent>().Value == owner) {
            parent = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace sixages::game
