#pragma once
/// Components that refer to scene objects or to the player's class.

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages::game {

/// A new tile part: put it under this transform.
struct IsNewPartTileComponent {
    Ref<Transform> Parent;
};

/// The player's fighting class.
struct PlayerClassComponent {
    EPlayerClass PlayerClass = EPlayerClass::Melee;
};

}  // namespace sixages::game
