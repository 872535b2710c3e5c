#pragma once
/// Entity helpers shared by the game's entity factories.

#include "engine/ecs/World.h"
#include "game/simulation/EventComponents.h"

namespace sixages::game {

/// Helpers on entities.
struct GameExtensions {
    /// Get-or-add T, then get-or-add EventAddComponent<T>; returns the entity's T for the caller to fill in.
    template <class T>
    static T& GetAndFire(Entity entity) {
        T& component = entity.Get<T>();
        entity.Get<EventAddComponent<T>>();  // another pool: `component` stays valid
        return component;
    }
};

}  // namespace sixages::game
