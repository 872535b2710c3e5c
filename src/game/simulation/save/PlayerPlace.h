#pragma once
/// PlayerPlace: where the player stood when the game was saved, kept beside the saved records.

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/simulation/components/TileComponents.h"

namespace sixages::game {

/// Where the player stood when the game was saved: the player has no uid (a level builds it anew), so its
/// place is kept beside the records and given to the new player once its view exists.
struct PlayerPlace {
    /// Largest distance from the origin along any axis a saved place may have. [Units: world]
    static constexpr float kMaxCoordinate = 100000.0f;
    /// Largest grid coordinate, along X or Z, of the tile a saved place may name.
    static constexpr std::int32_t kMaxTile = 100000;

    /// The player's root position. [Units: world] [Limit: finite, each axis within kMaxCoordinate]
    Vector3 Position;
    /// The world rotation of the player's model: the way it faces. [Limit: of unit length, within 0.01]
    Quaternion Facing = Quaternion::Identity();
    /// The tile the player stood on, the centre of the 3 x 3 block laid out around it. [Limit: kMaxTile]
    TileCoordinateComponent Tile;

    /// Same position, facing and tile.
    bool operator==(const PlayerPlace&) const = default;
};

}  // namespace sixages::game
