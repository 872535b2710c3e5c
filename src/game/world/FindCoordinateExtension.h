#pragma once
/// FindCoordinateExtension: the tile grid's centre and 3 × 3 block, and the requests a change of centre makes.

#include <array>
#include <vector>

#include "game/simulation/components/TileComponents.h"

namespace sixages {
class World;
}

namespace sixages::game {

/// Process-wide grid state: created once, never reset (it outlives evolutions and scene changes). Every
/// request is a new event entity carrying exactly one component. Main thread only.
class FindCoordinateExtension {
public:
    /// Block order: X offset outer, Z offset inner, each -1, 0, +1; index k = 3 (a + 1) + (b + 1).
    using Grid = std::array<TileCoordinateComponent, 9>;

    /// Nine placement requests for the block around `center` ((0, 0) for a new level); no removal, no
    /// bake, no state change.
    static void NewGrid(World& world, TileCoordinateComponent center = {0, 0});
    /// Moves the centre to `gridCenter` (also when it is the same): emits the requests against the old
    /// centre, then stores the new centre and block.
    static void ChangeGrid(World& world, TileCoordinateComponent gridCenter);
    /// The current 3 × 3 block.
    static const Grid& GetTileGrid(World& world);
    /// Whether the cell is one of the current block's.
    static bool CheckTileExistence(World& world, TileCoordinateComponent checkingTile);
    /// Whether `gridTile` is in `viewTiles`.
    static bool CheckTile(World& world, TileCoordinateComponent gridTile,
                          const std::vector<TileCoordinateComponent>& viewTiles);

private:
    /// Placements of the new block, removals behind the move, corner removals, then one bake request.
    static void NewCoordinate(World& world, TileCoordinateComponent gridCenter);

    static Grid TileGrid;
    static TileCoordinateComponent previousCenter;
};

}  // namespace sixages::game
