#pragma once
/// Tile bookkeeping and pool markers.

#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.h"

namespace sixages::game {

/// The tile's grid coordinate; (-100, -100) while the tile is pooled.
struct TileCoordinateComponent {
    std::int32_t X = 0;
    std::int32_t Z = 0;

    /// Equal when both X and Z are.
    friend bool operator==(const TileCoordinateComponent&, const TileCoordinateComponent&) = default;
};
/// The off-grid coordinate of a pooled tile.
inline constexpr TileCoordinateComponent kPooledCoordinate{-100, -100};
/// Declared; no system sets or reads it.
struct TileIndexComponent {
    std::int32_t Index = 0;
};
/// What was placed on the tile, returned to the pools with it.
struct TilesEntitiesComponent {
    std::vector<Entity> Enemies;
    std::vector<Entity> Grass;
    std::vector<Entity> Pickable;
};
/// The tile is on the navigation surface.
struct TileBakedComponent {};
/// The navigation surface must be rebuilt.
struct ReadyToBakeComponent {};
/// The tile still has to be populated.
struct SpawnEnvironmentComponent {};
/// The entity and its scene object sit in a pool, free for reuse.
struct IsAvailable {};
/// Park the entity's scene object once.
struct MoveInPoolComponent {};
/// Set on grass entities; nothing reacts to it.
struct IsAvailableComponent {};

}  // namespace sixages::game
