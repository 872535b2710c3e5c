#pragma once
/// Placement given at creation and the combat state of actors (class and targets: SceneRefComponents.h).

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/simulation/save/PlayerPlace.h"

namespace sixages::game {

/// Position given at creation; saved and restored. [Units: world]
struct PositionComponent {
    Vector3 Value;
};
/// Rotation given at creation; saved and restored.
struct RotationComponent {
    Quaternion Value;
};
/// A restored game's player place: on the evolution entity until the level is built, then on the player
/// until its view exists and is stood there.
struct PlayerPlaceComponent {
    PlayerPlace Value;
};
/// The player may take the next target.
struct PlayerLookNewTargetComponent {};
/// The enemy has noticed the player and fights.
struct CombatComponent {};
/// The enemy has been hit by the player.
struct EnemyHitComponent {};

}  // namespace sixages::game
