#pragma once
/// Components that refer to scene objects and colliders, and the player's class.

#include <deque>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages::game {

/// A new tile part: put it under this transform.
struct IsNewPartTileComponent {
    Ref<Transform> Parent;
};

/// An enemy's collider entered the player's trigger.
struct TargetComponent {
    Ref<Collider> Enemy;
};

/// Enemies waiting to be attacked, oldest first.
struct PlayerTargetsComponent {
    std::deque<Ref<Collider>> Enemies2;
};

/// The player's fighting class.
struct PlayerClassComponent {
    EPlayerClass PlayerClass = EPlayerClass::Melee;
};

}  // namespace sixages::game
