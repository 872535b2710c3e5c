#pragma once
/// Entity helpers shared by the game's entity factories.

#include "engine/ecs/World.h"
#include "game/simulation/EventComponents.h"

namespace sixages::game {

/// Helpers on entities.
struct GameExtensions {
    /// The template key of the camera; a restored record with this key becomes the camera.
    static constexpr const char* kCameraPrefab = "MainCamera";

    /// The camera entity of a new game: uid, position (0, 15, 0), rotation Euler (90, 0, 0) looking straight
    /// down, the camera tag and the "MainCamera" template key, both with their added-event markers.
    static Entity CreateCamera(World& world);

    /// Level entity factories: each creates one entity with its kind's components in a fixed order and,
    /// last, FabricComponent (kind, level), so the template comes from the fabric base. [Limit: level 0..5]
    static Entity CreateEnvironment(World& world, int level);
    /// A pooled tile at (0, 0) with empty content lists.
    static Entity CreateTile(World& world, int level);
    /// A pooled pickable.
    static Entity CreatePickable(World& world, int level);
    /// A grass patch (the caller pools it).
    static Entity CreateGrass(World& world, int level);
    /// A pooled enemy.
    static Entity CreateEnemy(World& world, int level);
    /// The player: no targets, class Melee until set, ready to take a target.
    static Entity CreatePlayer(World& world, int level);

    /// Get-or-add T, then get-or-add EventAddComponent<T>; returns the entity's T for the caller to fill in.
    template <class T>
    static T& GetAndFire(Entity entity) {
        T& component = entity.Get<T>();
        entity.Get<EventAddComponent<T>>();  // another pool: `component` stays valid
        return component;
    }
};

}  // namespace sixages::game
