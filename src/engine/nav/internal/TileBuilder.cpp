// The usual Recast pipeline for one tile of a tiled mesh: rasterise the content into a heightfield that
// reaches the build border beyond the tile's square, filter spans the agent cannot use, erode by the agent
// radius, partition into regions (watershed, which gives the cleanest polygons), trace contours, and make
// polygons with a detail mesh for heights. The border cells are cut off again by the contours, so
// neighbouring tiles meet on their shared edge. Everything runs in tile-local space, so the result can be
// placed at any cell by moving its vertices.
//
// Fixed build constants follow Recast's recommended values relative to the voxel size; the settings carry
// what a level designer tunes (agent size and voxel size).
#include "engine/nav/internal/TileBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Mathf.h"
#include "engine/nav/NavSettings.h"
#include "engine/nav/internal/TileContent.h"

namespace sixages::nav {
namespace {

constexpr int kVertsPerPoly = 6;
constexpr float kMaxEdgeLength = 12.0f;          // world units
constexpr float kMaxSimplificationError = 1.3f;  // cells
constexpr int kMinRegionSide = 8;                // cells
constexpr int kMergeRegionSide = 20;             // cells
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailMaxErrorCells = 1.0f;

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

void Require(bool done, const char* step) {
    if (!done) {
        throw std::runtime_error(std::string("Navigation tile build failed at ") + step);
    }
}

rcConfig ConfigFor(const TileGrid& grid, const NavSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / settings.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / settings.cellSize);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionSide * kMinRegionSide;
    config.mergeRegionArea = kMergeRegionSide * kMergeRegionSide;
    config.maxVertsPerPoly = kVertsPerPoly;
    config.tileSize = grid.tileCells;
    config.borderSize = grid.borderCells;
    config.width = grid.tileCells + 2 * grid.borderCells;
    config.height = config.width;
    config.detailSampleDist = settings.cellSize * kDetailSampleCells;
    config.detailSampleMaxError = settings.cellHeight * kDetailMaxErrorCells;
    const float border = static_cast<float>(grid.borderCells) * settings.cellSize;
    config.bmin[0] = -border;
    config.bmin[2] = -border;
    config.bmax[0] = grid.tileSize + border;
    config.bmax[2] = grid.tileSize + border;
    return config;
}

// Corners as floats, three per triangle, and the Recast area of each triangle: walkable where the source is
// and the face (its front, clockwise from above for ground) is no steeper than the agent's slope limit.
void Unpack(const TileContent& content, float maxSlope, std::vector<float>& verts,
            std::vector<unsigned char>& areas) {
    verts.resize(content.coords.size());
    std::transform(content.coords.begin(), content.coords.end(), verts.begin(),
                   [](std::int32_t q) { return static_cast<float>(q) * kQuantum; });
    const float minNormalY = std::cos(maxSlope * Mathf::Deg2Rad);
    areas.resize(content.areas.size());
    for (std::size_t t = 0; t < areas.size(); ++t) {
        const float* a = &verts[9 * t];
        const float e0[3] = {a[3] - a[0], a[4] - a[1], a[5] - a[2]};
        const float e1[3] = {a[6] - a[0], a[7] - a[1], a[8] - a[2]};
        float normal[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2],
                           e0[0] * e1[1] - e0[1] * e1[0]};
        rcVnormalize(normal);
        const bool walkable =
            content.areas[t] == static_cast<std::uint8_t>(NavArea::Walkable) && normal[1] > minNormalY;
        areas[t] = walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }
}

RecastPtr<rcCompactHeightfield> Voxelise(rcContext& ctx, rcConfig& config, const TileContent& content,
                                         const NavSettings& settings) {
    std::vector<float> verts;
    std::vector<unsigned char> areas;
    Unpack(content, settings.agentMaxSlope, verts, areas);
    float low = verts[1];
    float high = verts[1];
    for (std::size_t i = 1; i < verts.size(); i += 3) {
        low = std::min(low, verts[i]);
        high = std::max(high, verts[i]);
    }
    config.bmin[1] = low;
    config.bmax[1] = high;
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    Require(solid && rcCreateHeightfield(&ctx, *solid, config.width, config.height, config.bmin, config.bmax,
                                         config.cs, config.ch),
            "the heightfield");
    Require(rcRasterizeTriangles(&ctx, verts.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                                 config.walkableClimb),
            "rasterisation");
    rcFilterLowHangingWalkableObstacles(&ctx, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, config.walkableHeight, *solid);
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    Require(compact && rcBuildCompactHeightfield(&ctx, config.walkableHeight, config.walkableClimb, *solid,
                                                 *compact),
            "the compact heightfield");
    Require(rcErodeWalkableArea(&ctx, config.walkableRadius, *compact), "erosion");
    Require(rcBuildDistanceField(&ctx, *compact), "the distance field");
    Require(rcBuildRegions(&ctx, *compact, config.borderSize, config.minRegionArea, config.mergeRegionArea),
            "regions");
    return compact;
}

TileBlob ToDetour(const rcPolyMesh& polys, const rcPolyMeshDetail& detail, const NavSettings& settings) {
    // Every walkable polygon becomes area 0 (NavArea::Walkable) with flag bit 0, which area masks select.
    for (int i = 0; i < polys.npolys; ++i) {
        polys.areas[i] = static_cast<unsigned char>(NavArea::Walkable);
        polys.flags[i] = 1u << static_cast<int>(NavArea::Walkable);
    }
    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = polys.cs;
    params.ch = polys.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "the Detour tile data");
    TileBlob blob(data, data + size);
    dtFree(data);
    return blob;
}

}  // namespace

TileBlob BuildTile(const TileContent& content, const TileGrid& grid, const NavSettings& settings) {
    if (content.areas.empty()) {
        return {};
    }
    rcContext ctx(false);
    rcConfig config = ConfigFor(grid, settings);
    RecastPtr<rcCompactHeightfield> compact = Voxelise(ctx, config, content, settings);
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    Require(contours &&
                rcBuildContours(&ctx, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
            "contours");
    if (contours->nconts == 0) {
        return {};
    }
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    Require(polys && rcBuildPolyMesh(&ctx, *contours, config.maxVertsPerPoly, *polys), "polygons");
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&ctx, *polys, *compact, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "the detail mesh");
    if (polys->npolys == 0) {
        return {};
    }
    return ToDetour(*polys, *detail, settings);
}

}  // namespace sixages::nav
