// Triangles are binned by their x-z extent: a tile exists where some triangle overlaps its square, and its
// content is every triangle that reaches into the square widened by the build border. Corners are taken
// relative to the tile's corner and rounded to quanta, and the triangles are put in a canonical order (each
// starts at its smallest corner, winding kept; then sorted), so the same neighbourhood gives the same
// content wherever it stands and in whatever order the scene lists its sources. The build reads exactly
// this content, so a cached build and a fresh one of equal content are the same.
// The split runs on every rebuild, also one that builds nothing, so it stays lean: binning sorts one flat
// list of (tile, triangle) pairs (counted into place when the tiles form a block, as streamed ground does)
// rather than growing a tree of buckets, and rounding is done inline.
#include "engine/nav/internal/TileContent.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/nav/NavSettings.h"

namespace sixages::nav {
namespace {

using QuantTriangle = std::array<std::int32_t, 10>;  // nine coordinates, then the area

using Reach = TileSplit::Reach;

std::array<Vector3, 3> CornersOf(const WorldTriangles& triangles, int t) {
    return {triangles.verts[triangles.indices[3 * t]], triangles.verts[triangles.indices[3 * t + 1]],
            triangles.verts[triangles.indices[3 * t + 2]]};
}

// Rounds half away from zero, as std::lround does, without the library call; 1 / kQuantum is a power of
// two, so the product is exact.
std::int32_t Quantise(float value) {
    const float quanta = value * (1.0f / kQuantum);
    return static_cast<std::int32_t>(quanta + (quanta < 0.0f ? -0.5f : 0.5f));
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

void AddReaches(std::vector<Reach>& out, const std::array<Vector3, 3>& c, int triangle,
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
            if (reaches) {
                out.push_back(
                    {{x, z}, triangle, minX < high.x && maxX > low.x && minZ < high.z && maxZ > low.z});
            }
        }
    }
}

// Puts the reaches in tile order. A counting sort over the rectangle of tiles when it holds few tiles beside
// the reaches (a block of ground); a comparison sort otherwise (scattered geometry).
void SortByTile(std::vector<Reach>& reaches) {
    if (reaches.empty()) {
        return;
    }
    TileCoord low = reaches.front().tile;
    TileCoord high = low;
    for (const Reach& reach : reaches) {
        low = {std::min(low.x, reach.tile.x), std::min(low.z, reach.tile.z)};
        high = {std::max(high.x, reach.tile.x), std::max(high.z, reach.tile.z)};
    }
    const long long depth = static_cast<long long>(high.z) - low.z + 1;
    const long long cells = (static_cast<long long>(high.x) - low.x + 1) * depth;
    if (cells > 4 * static_cast<long long>(reaches.size())) {
        std::sort(reaches.begin(), reaches.end(),
                  [](const Reach& a, const Reach& b) { return a.tile < b.tile; });
        return;
    }
    const auto cellOf = [&](const Reach& reach) {
        return static_cast<std::size_t>((reach.tile.x - low.x) * depth + (reach.tile.z - low.z));
    };
    std::vector<std::size_t> starts(static_cast<std::size_t>(cells) + 1, 0);
    for (const Reach& reach : reaches) {
        ++starts[cellOf(reach) + 1];
    }
    for (std::size_t c = 1; c < starts.size(); ++c) {
        starts[c] += starts[c - 1];
    }
    std::vector<Reach> sorted(reaches.size());
    for (const Reach& reach : reaches) {
        sorted[starts[cellOf(reach)]++] = reach;
    }
    reaches.swap(sorted);
}

struct SortKey {
    std::uint64_t lead;
    std::uint32_t triangle;
};

std::uint32_t Biased(std::int32_t value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}

// The content of the tile whose reaches are [first, last).
TileContent ContentOf(const WorldTriangles& triangles, const Reach* first, const Reach* last,
                      Vector3 origin) {
    std::vector<QuantTriangle> quantised;
    quantised.reserve(static_cast<std::size_t>(last - first));
    for (const Reach* reach = first; reach != last; ++reach) {
        quantised.push_back(
            Canonical(CornersOf(triangles, reach->triangle), origin, triangles.areas[reach->triangle]));
    }
    // Sorted as whole triangles would be, but moving small keys: the first two coordinates, their sign bits
    // flipped so unsigned order is signed order, decide unless equal.
    std::vector<SortKey> order(quantised.size());
    for (std::size_t t = 0; t < order.size(); ++t) {
        order[t] = {(std::uint64_t{Biased(quantised[t][0])} << 32) | Biased(quantised[t][1]),
                    static_cast<std::uint32_t>(t)};
    }
    std::sort(order.begin(), order.end(), [&](const SortKey& a, const SortKey& b) {
        return a.lead != b.lead ? a.lead < b.lead : quantised[a.triangle] < quantised[b.triangle];
    });
    TileContent content;
    content.coords.reserve(quantised.size() * 9);
    content.areas.reserve(quantised.size());
    for (const SortKey& key : order) {
        const QuantTriangle& triangle = quantised[key.triangle];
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
    return {origin + static_cast<float>(tile.x) * tileSize, 0.0f,
            origin + static_cast<float>(tile.z) * tileSize};
}

int TileGrid::IndexAt(float value) const {
    return static_cast<int>(std::floor((value - origin) / tileSize));
}

std::size_t TileContentHash::operator()(const TileContent& content) const {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    // Two coordinates a step: half the chain of multiplications, as many bits mixed.
    const std::size_t pairs = content.coords.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        mix(static_cast<std::uint32_t>(content.coords[2 * i]) |
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(content.coords[2 * i + 1])) << 32));
    }
    if (content.coords.size() % 2 != 0) {
        mix(static_cast<std::uint32_t>(content.coords.back()));
    }
    for (const std::uint8_t area : content.areas) {
        mix(area);
    }
    return static_cast<std::size_t>(hash);
}

TileSplit::TileSplit(const WorldTriangles& triangles, const TileGrid& grid)
    : triangles_(triangles), grid_(grid) {
    reaches_.reserve(triangles.areas.size() * 4);
    const int count = static_cast<int>(triangles.areas.size());
    for (int t = 0; t < count; ++t) {
        AddReaches(reaches_, CornersOf(triangles, t), t, grid);
    }
    SortByTile(reaches_);  // within a tile the order does not matter: each content is sorted
    for (std::size_t first = 0; first < reaches_.size();) {
        std::size_t last = first;
        bool overlapsSquare = false;
        for (; last < reaches_.size() && reaches_[last].tile == reaches_[first].tile; ++last) {
            overlapsSquare = overlapsSquare || reaches_[last].overlapsSquare;
        }
        if (overlapsSquare) {
            tiles_.push_back(reaches_[first].tile);
            spans_.emplace_back(first, last);
        }
        first = last;
    }
}

TileContent TileSplit::Content(std::size_t t) const {
    return ContentOf(triangles_, reaches_.data() + spans_[t].first, reaches_.data() + spans_[t].second,
                     grid_.Corner(tiles_[t]));
}

}  // namespace sixages::nav
