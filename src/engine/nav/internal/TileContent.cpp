// Triangles are binned by their x-z extent: a tile exists where some triangle overlaps its square, and its
// content is every triangle that reaches into the square widened by the build border. Corners are taken
// relative to the tile's corner and rounded to quanta, and the triangles are put in a canonical order (each
// starts at its smallest corner, winding kept; then sorted), so the same neighbourhood gives the same
// content wherever it stands and in whatever order the scene lists its sources. The build reads exactly
// this content, so a cached build and a fresh one of equal content are the same.
#include "engine/nav/internal/TileContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/nav/NavSettings.h"

namespace sixages::nav {
namespace {

using QuantTriangle = std::array<std::int32_t, 10>;  // nine coordinates, then the area

struct Bucket {
    bool overlapsSquare = false;
    std::vector<int> triangles;
};

std::array<Vector3, 3> CornersOf(const WorldTriangles& triangles, int t) {
    return {triangles.verts[triangles.indices[3 * t]], triangles.verts[triangles.indices[3 * t + 1]],
            triangles.verts[triangles.indices[3 * t + 2]]};
}

std::int32_t Quantise(float value) {
    return static_cast<std::int32_t>(std::lround(value / kQuantum));
}

QuantTriangle Canonical(const std::array<Vector3, 3>& corners, Vector3 origin, NavArea area) {
    std::array<std::array<std::int32_t, 3>, 3> q;
    for (int i = 0; i < 3; ++i) {
        const Vector3 local = corners[i] - origin;
        q[i] = {Quantise(local.x), Quantise(local.y), Quantise(local.z)};
    }
    const int first = static_cast<int>(std::min_element(q.begin(), q.end()) - q.begin());
    QuantTriangle out{};
    for (int i = 0; i < 3; ++i) {
        std::copy(q[(first + i) % 3].begin(), q[(first + i) % 3].end(), out.begin() + 3 * i);
    }
    out[9] = static_cast<std::int32_t>(area);
    return out;
}

void AddToBuckets(std::map<TileCoord, Bucket>& buckets, const std::array<Vector3, 3>& c, int triangle,
                  const TileGrid& grid) {
    const float minX = std::min({c[0].x, c[1].x, c[2].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x});
    const float minZ = std::min({c[0].z, c[1].z, c[2].z});
    const float maxZ = std::max({c[0].z, c[1].z, c[2].z});
    const float border = static_cast<float>(grid.borderCells) * grid.cellSize;
    for (int x = grid.IndexAt(minX - border); x <= grid.IndexAt(maxX + border); ++x) {
        for (int z = grid.IndexAt(minZ - border); z <= grid.IndexAt(maxZ + border); ++z) {
            const Vector3 low = grid.Corner({x, z});
            const Vector3 high = low + Vector3{grid.tileSize, 0.0f, grid.tileSize};
            const bool reaches = minX <= high.x + border && maxX >= low.x - border &&
                                 minZ <= high.z + border && maxZ >= low.z - border;
            if (!reaches) {
                continue;
            }
            Bucket& bucket = buckets[{x, z}];
            bucket.triangles.push_back(triangle);
            bucket.overlapsSquare =
                bucket.overlapsSquare || (minX < high.x && maxX > low.x && minZ < high.z && maxZ > low.z);
        }
    }
}

TileContent ContentOf(const WorldTriangles& triangles, const Bucket& bucket, Vector3 origin) {
    std::vector<QuantTriangle> quantised;
    quantised.reserve(bucket.triangles.size());
    for (const int t : bucket.triangles) {
        quantised.push_back(Canonical(CornersOf(triangles, t), origin, triangles.areas[t]));
    }
    std::sort(quantised.begin(), quantised.end());
    TileContent content;
    content.coords.reserve(quantised.size() * 9);
    content.areas.reserve(quantised.size());
    for (const QuantTriangle& triangle : quantised) {
        content.coords.insert(content.coords.end(), triangle.begin(), triangle.begin() + 9);
        content.areas.push_back(static_cast<std::uint8_t>(triangle[9]));
    }
    return content;
}

}  // namespace

TileGrid::TileGrid(const NavSettings& settings)
    : origin(-0.5f * settings.tileSize),
      tileSize(settings.tileSize / static_cast<float>(settings.tileSplit)),
      cellSize(settings.cellSize),
      tileCells(static_cast<int>(std::lround(settings.tileSize / settings.cellSize)) / settings.tileSplit),
      borderCells(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize)) + 3) {}

Vector3 TileGrid::Corner(TileCoord tile) const {
    return {origin + static_cast<float>(tile.x) * tileSize, 0.0f, origin + static_cast<float>(tile.z) * tileSize};
}

int TileGrid::IndexAt(float value) const {
    return static_cast<int>(std::floor((value - origin) / tileSize));
}

std::size_t TileContentHash::operator()(const TileContent& content) const {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (const std::int32_t value : content.coords) {
        mix(static_cast<std::uint32_t>(value));
    }
    for (const std::uint8_t area : content.areas) {
        mix(area);
    }
    return static_cast<std::size_t>(hash);
}

std::vector<std::pair<TileCoord, TileContent>> SplitIntoTiles(const WorldTriangles& triangles,
                                                              const TileGrid& grid) {
    std::map<TileCoord, Bucket> buckets;
    const int count = static_cast<int>(triangles.areas.size());
    for (int t = 0; t < count; ++t) {
        AddToBuckets(buckets, CornersOf(triangles, t), t, grid);
    }
    std::vector<std::pair<TileCoord, TileContent>> tiles;
    for (const auto& [tile, bucket] : buckets) {
        if (bucket.overlapsSquare) {
            tiles.emplace_back(tile, ContentOf(triangles, bucket, grid.Corner(tile)));
        }
    }
    return tiles;
}

}  // namespace sixages::nav
