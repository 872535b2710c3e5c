#pragma once
/// ViewAccess: how the world systems reach what they work on: a Filter's first entity and an entity's view
/// of a given kind, failing loudly when level construction did not provide them.

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/ecs/World.h"
#include "game/simulation/components/LinkComponents.h"

namespace sixages::game {

/// The first entity of `filter`; std::out_of_range "No entity with <what>" when it is empty.
inline Entity FirstEntity(Filter& filter, const std::string& what) {
    if (filter.IsEmpty()) {
        throw std::out_of_range("No entity with " + what);
    }
    return filter.GetEntity(0);
}

/// The entity's linked view as a V; std::runtime_error "The entity has no linked <V>" when its view is
/// missing, destroyed or of another kind.
template <class V = ILinkable>
V& LinkedView(Entity entity) {
    auto* view = dynamic_cast<V*>(entity.Get<LinkComponent>().View.Get());
    if (view == nullptr) {
        throw std::runtime_error("The entity has no linked " + TypeName(typeid(V)));
    }
    return *view;
}

}  // namespace sixages::game
