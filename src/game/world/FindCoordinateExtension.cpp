// The removal pattern follows a step of one cell: the old block's cells that leave the new block lie two
// cells from the new centre. A diagonal step requests some cells twice; the second finds the cell empty.
#include "game/world/FindCoordinateExtension.h"

#include <algorithm>

#include "engine/ecs/World.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

// The grid state shared by the static methods. ChangeGrid is the one writer; CheckTileExistence
// and GetTileGrid read what it last stored.
FindCoordinateExtension::Grid FindCoordinateExtension::TileGrid{};
TileCoordinateComponent FindCoordinateExtension::previousCenter{};

namespace {

// Index runs from 0 at (-1, -1) to 8 at (+1, +1), with the centre at 4; for example a = 0, b = 1
// fills slot 5 with (X, Z + 1).
FindCoordinateExtension::Grid BlockAround(TileCoordinateComponent c) {
    FindCoordinateExtension::Grid block{};
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) {
            block[3 * (a + 1) + (b + 1)] = {c.X + a, c.Z + b};
        }
    }
    return block;
}

void Place(World& world, TileCoordinateComponent cell) {
    auto& request = world.NewEntity().Get<TileNewCoordinateComponent>();
    request.X = cell.X;
    request.Z = cell.Z;
}

void Remove(World& world, int x, int z) {
    auto& request = world.NewEntity().Get<RemoveTileBehindComponent>();
    request.X = x;
    request.Z = z;
}

}  // namespace

void FindCoordinateExtension::NewGrid(World& world, TileCoordinateComponent center) {
    for (const auto& cell : BlockAround(center)) Place(world, cell);
}

// NewCoordinate measures the step from previousCenter, so it has to run before the new centre is
// stored; otherwise dx and dz would be 0 and the cells behind the move would not be requested for
// removal.
void FindCoordinateExtension::ChangeGrid(World& world, TileCoordinateComponent gridCenter) {
    NewCoordinate(world, gridCenter);
    previousCenter = gridCenter;
    TileGrid = BlockAround(gridCenter);
}

void FindCoordinateExtension::NewCoordinate(World& world, TileCoordinateComponent c) {
    const int x = c.X;
    const int z = c.Z;
    const int dx = x - previousCenter.X;
    const int dz = z - previousCenter.Z;
    // Requests all nine cells, including those the old block already had: six of them on a step
    // from (0, 0) to (1, 0).
    for (const auto& cell : BlockAround(c)) Place(world, cell);
    if (dx != 0) {
        // Stepping from (0, 0) to (1, 0) gives behind = -1, the old column that the new block, x
        // from 0 to 2, no longer covers.
        const int behind = dx >= 1 ? x - 2 : x + 2;
        for (int i = -1; i <= 1; ++i) {
            Remove(world, behind, z + i);
            Remove(world, x + i, z + 2);
            Remove(world, x + i, z - 2);
        }
    }
    if (dz != 0) {
        const int behind = dz >= 1 ? z - 2 : z + 2;
        for (int i = -1; i <= 1; ++i) {
            Remove(world, x + i, behind);
            Remove(world, x + 2, z + i);
            Remove(world, x - 2, z + i);
        }
    }
    // The corners of the surrounding ring lie outside both loops. A diagonal step needs them: from
    // (0, 0) to (1, 1), the old cell (-1, -1) is requested only here. They are requested even when
    // the centre has not moved.
    Remove(world, x + 2, z - 2);
    Remove(world, x + 2, z + 2);
    Remove(world, x - 2, z - 2);
    Remove(world, x - 2, z + 2);
    world.NewEntity().Get<ReadyToBakeComponent>();
}

const FindCoordinateExtension::Grid& FindCoordinateExtension::GetTileGrid(World&) {
    return TileGrid;
}

bool FindCoordinateExtension::CheckTileExistence(World&, TileCoordinateComponent checkingTile) {
    return std::ranges::find(TileGrid, checkingTile) != TileGrid.end();
}

bool FindCoordinateExtension::CheckTile(World&, TileCoordinateComponent gridTile,
                                        const std::vector<TileCoordinateComponent>& viewTiles) {
    return std::ranges::find(viewTiles, gridTile) != viewTiles.end();
}

}  // namespace sixages::game
