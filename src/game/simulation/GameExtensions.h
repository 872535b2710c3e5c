#pragma once
/// Entity helpers shared by the game's entity factories.

#include "engine/ecs/World.h"
#include "game/simulation/EventComponents.h"

namespace sixages::game {

/// Helpers on entities.
struct GameExtensions {
    /// Get-or-add T, then get-or-add EventAddComponent<T>; returns the entity's T for the caller to fill in.
    /// The camera entity of a new game: uid, position (0, 15, 0), rotation Euler (90, 0, 0) looking straight
    /// down, the camera tag and the "MainCamera" template key, both with their added-event markers.
    static Entity CreateCamera(World& world);

    template <class T>
    static T& GetAndFire(Entity entity) {
        T& component = entity.Get<T>();
        entity.Get<EventAddComponent<T>>();  // another pool: `component` stays valid
        return component;
    }
};

}  // namespace sixages::game
