#pragma once
/// TileBuilder: one navigation tile built with Recast from its content, as Detour tile data in tile-local
/// space.

#include <vector>

namespace sixages {
struct NavSettings;
}

namespace sixages::nav {

struct TileContent;
struct TileGrid;

/// Detour tile data whose corner is the tile-local origin; empty when the content gives no walkable polygon.
using TileBlob = std::vector<unsigned char>;

/// Builds the tile; throws std::runtime_error naming the Recast step that failed (out of memory).
TileBlob BuildTile(const TileContent& content, const TileGrid& grid, const NavSettings& settings);

}  // namespace sixages::nav
