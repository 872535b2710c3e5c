#pragma once
/// Placement given at creation and the combat state of actors (class and targets: SceneRefComponents.h).

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages::game {

/// Position given at creation; saved and restored. [Units: world]
struct PositionComponent {
    Vector3 Value;
};
/// Rotation given at creation; saved and restored.
struct RotationComponent {
    Quaternion Value;
};
/// The player may take the next target.
struct PlayerLookNewTargetComponent {};
/// The enemy has noticed the player and fights.
struct CombatComponent {};
/// The enemy has been hit by the player.
struct EnemyHitComponent {};

}  // namespace sixages::game
