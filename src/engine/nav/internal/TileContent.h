#pragma once
/// TileContent: the geometry that one navigation tile's build reads (its square plus the build border), in
/// tile-local space, quantised and in a canonical order, so that equal content means an equal build.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/INavGeometrySource.h"

namespace sixages {
struct NavSettings;
}

namespace sixages::nav {

/// A tile of the grid; (0, 0) is the tile of the ground tile centred on the world origin that has the
/// smallest x and z.
struct TileCoord {
    int x = 0;
    int z = 0;
    friend auto operator<=>(const TileCoord&, const TileCoord&) = default;
};

/// The tile grid and the voxel counts of one tile's build, derived from the settings once.
struct TileGrid {
    explicit TileGrid(const NavSettings& settings);

    /// World position of the tile's corner with the smallest x and z (y is 0); tile-local space starts here.
    Vector3 Corner(TileCoord tile) const;
    /// Index along one axis of the tile holding the world coordinate `value`.
    int IndexAt(float value) const;

    /// World x and z of tile (0, 0)'s corner: half a ground tile below the origin.
    float origin;
    /// Side of a navigation tile.
    float tileSize;
    float cellSize;
    /// Cells along one side of the tile.
    int tileCells;
    /// Cells of neighbouring geometry read beyond each side, so walls near an edge erode the same on both
    /// tiles and the tiles' edges meet.
    int borderCells;
};

/// Collected triangles in world space, with what each gives the mesh.
struct WorldTriangles {
    std::vector<Vector3> verts;
    std::vector<int> indices;
    /// One per triangle.
    std::vector<NavArea> areas;
};

/// Length of one quantum of tile-local coordinates. [Units: world]
inline constexpr float kQuantum = 1.0f / 64.0f;

/// One tile's build input.
struct TileContent {
    /// Nine per triangle: its corners as (x, y, z) in quanta of tile-local space.
    std::vector<std::int32_t> coords;
    /// One NavArea per triangle.
    std::vector<std::uint8_t> areas;

    friend bool operator==(const TileContent&, const TileContent&) = default;
};

/// Hash of the whole content, for the cache's lookup.
struct TileContentHash {
    std::size_t operator()(const TileContent& content) const;
};

/// Collected triangles binned by the tiles they reach, from which each tile's content is made on demand, so
/// a build can start on one tile while the next tile's content is still being made.
class TileSplit {
public:
    /// Bins the triangles; both arguments must outlive the split.
    TileSplit(const WorldTriangles& triangles, const TileGrid& grid);

    /// Every tile that some triangle overlaps (not just touches), ordered by tile.
    const std::vector<TileCoord>& Tiles() const { return tiles_; }
    /// The content of Tiles()[t].
    TileContent Content(std::size_t t) const;

    /// One triangle reaching into one tile's square widened by the build border.
    struct Reach {
        TileCoord tile;
        int triangle;
        bool overlapsSquare;  // not just the border
    };

private:
    const WorldTriangles& triangles_;
    const TileGrid& grid_;
    std::vector<Reach> reaches_;  // in tile order
    std::vector<TileCoord> tiles_;
    std::vector<std::pair<std::size_t, std::size_t>> spans_;  // each tile's run of reaches_
};

}  // namespace sixages::nav
