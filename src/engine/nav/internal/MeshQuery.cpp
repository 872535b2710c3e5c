// Nearest point: Detour's own nearest-polygon search weighs height against climb, which suits placing an
// agent but not "nearest point within a distance", so the polygons in a box are scanned for the closest
// point themselves. The box starts small and grows (by 4, up to the search distance): once the best point
// lies within the current box's reach, no polygon outside the box can be nearer, so most queries touch a
// handful of polygons. The box is also clipped to the mesh's bounds, because Detour walks every tile cell
// a box spans; the bounds are taken once, since a built mesh keeps its tiles.
#include "engine/nav/internal/MeshQuery.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/internal/DetourVector.h"
#include "engine/nav/internal/NavMeshData.h"

namespace sixages::nav {
namespace {

// MeshPoint::polygon and the path given to PathLength are plain unsigned in the header, so a
// Detour built with 64-bit references has to stop here instead of having its references cut short.
static_assert(std::is_same_v<dtPolyRef, unsigned>, "MeshPoint keeps Detour's 32-bit polygon references");

// Both the node pool of the query and the capacity of the polygon buffer in FindPath; one value
// keeps the two in step.
constexpr int kSearchNodes = 2048;
constexpr float kFirstReach = 2.0f;

// The closest point of every polygon handed over, keeping the best.
class ClosestPoint final : public dtPolyQuery {
public:
    // Keeps only the pointer to `center`, so the caller's array must outlive this object.
    ClosestPoint(const dtNavMeshQuery& query, const float* center) : query_(query), center_(center) {}

    // Detour may call this several times for one query, a batch of polygons each time, so the best
    // point is carried in members across calls.
    void process(const dtMeshTile*, dtPoly** polys, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            if (polys[i]->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
                continue;
            }
            float point[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, point, nullptr))) {
                continue;
            }
            // Squared distances order the same as real ones and save the root; on a tie the
            // polygon seen first stays.
            const float distanceSq = dtVdistSqr(point, center_);
            if (distanceSq < bestSq_) {
                bestSq_ = distanceSq;
                dtVcopy(best_, point);
            }
        }
    }

    // The test is against the sphere inside the cube, not the cube itself. With reach 2, a point
    // at offset (1.9, 0, 1.9) is inside the cube but about 2.69 away, and a polygon just outside a
    // face could be nearer, so that point is not accepted yet.
    bool Within(float reach) const { return bestSq_ <= reach * reach; }
    Vector3 Best() const { return FromDetour(best_); }

private:
    const dtNavMeshQuery& query_;
    const float* center_;
    float bestSq_ = std::numeric_limits<float>::infinity();
    float best_[3] = {};
};

MeshBounds BoundsOf(const dtNavMesh& mesh) {
    // Starts inside out so that the first tile sets both corners. A mesh without tiles keeps the
    // inverted box, which Scan takes as no overlap.
    MeshBounds box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()},
                   {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                    std::numeric_limits<float>::lowest()}};
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // getMaxTiles counts slots, not tiles: NavMeshData rounds up to a power of two, so 5 tiles
        // leave 3 slots whose header is null.
        if (tile->header != nullptr) {
            dtVmin(box.low, tile->header->bmin);
            dtVmax(box.high, tile->header->bmax);
        }
    }
    return box;
}

// Scans the polygons in the cube of half size `reach` around `center`, cut to `bounds`.
void Scan(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* center, float reach,
          const MeshBounds& bounds, ClosestPoint& closest) {
    float low[3];
    float high[3];
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::max(center[axis] - reach, bounds.low[axis]);
        high[axis] = std::min(center[axis] + reach, bounds.high[axis]);
        // The cube misses the mesh along this axis, so there is nothing to scan.
        if (low[axis] > high[axis]) {
            return;
        }
    }
    // After clipping, the box is no longer centred on `center`: centre 1, reach 2 and bounds 0 to
    // 10 give 0 to 3, hence middle 1.5 and half 1.5. Distances are still measured from `center`,
    // which `closest` holds.
    const float middle[3] = {(low[0] + high[0]) * 0.5f, (low[1] + high[1]) * 0.5f, (low[2] + high[2]) * 0.5f};
    const float half[3] = {(high[0] - low[0]) * 0.5f, (high[1] - low[1]) * 0.5f, (high[2] - low[2]) * 0.5f};
    query.queryPolygons(middle, half, &filter, &closest);
}

void AppendUpward(NavMeshTriangulation& out, const float* a, const float* b, const float* c) {
    const Vector3 pa = FromDetour(a);
    const Vector3 pb = FromDetour(b);
    const Vector3 pc = FromDetour(c);
    // A normal pointing down means the winding is reversed, and swapping b and c turns it up:
    // (0,0,0), (1,0,0), (0,0,1) has y = -1 and is stored as a, c, b.
    const bool up = Vector3::Cross(pb - pa, pc - pa).y >= 0.0f;
    // Each triangle gets three vertices of its own, so neighbours share none and the swap cannot
    // disturb them.
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), {pa, up ? pb : pc, up ? pc : pb});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
}

void AppendTile(NavMeshTriangulation& out, const dtMeshTile& tile) {
    for (int p = 0; p < tile.header->polyCount; ++p) {
        const dtPoly& poly = tile.polys[p];
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
            continue;
        }
        const dtPolyDetail& detail = tile.detailMeshes[p];
        // Detail triangles number the polygon's own corners first and its extra detail vertices
        // after them. In a polygon of 4 corners, index 3 is its last corner and index 5 is the
        // detail vertex at vertBase + 1.
        const auto corner = [&](unsigned char index) -> const float* {
            return index < poly.vertCount ? &tile.verts[poly.verts[index] * 3]
                                          : &tile.detailVerts[(detail.vertBase + index - poly.vertCount) * 3];
        };
        for (int t = 0; t < detail.triCount; ++t) {
            // Each detail triangle takes four bytes: three corner indices and one of edge flags,
            // which is not needed here.
            const unsigned char* tri = &tile.detailTris[(detail.triBase + t) * 4];
            AppendUpward(out, corner(tri[0]), corner(tri[1]), corner(tri[2]));
        }
    }
}

}  // namespace

MeshQuery::MeshQuery(const NavMeshData& mesh)
    : mesh_(mesh), query_(std::make_unique<dtNavMeshQuery>()), bounds_(BoundsOf(mesh.Mesh())) {
    if (dtStatusFailed(query_->init(&mesh.Mesh(), kSearchNodes))) {
        throw std::runtime_error("Navigation query could not be set up");
    }
}

MeshQuery::~MeshQuery() = default;

std::optional<Vector3> MeshQuery::Nearest(Vector3 point, float maxDistance, int areaMask) const {
    // Written as a negation so that NaN is turned away together with negative distances.
    if (!(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    dtQueryFilter filter;
    // Detour matches these bits against the polygon's flags, and only the low 16 exist there; -1
    // therefore admits every polygon with a flag set.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    const std::array<float, 3> center = ToDetour(point);
    // For a maxDistance of 20 the reach goes 2, 8, 20. The last round uses exactly maxDistance, so
    // a miss there is final.
    for (float reach = std::min(kFirstReach, maxDistance);; reach = std::min(reach * 4.0f, maxDistance)) {
        ClosestPoint closest(*query_, center.data());
        Scan(*query_, filter, center.data(), reach, bounds_, closest);
        if (closest.Within(reach)) {
            return closest.Best();
        }
        if (reach >= maxDistance) {
            return std::nullopt;
        }
    }
}

std::optional<MeshPoint> MeshQuery::NearestInBox(Vector3 point, Vector3 halfExtents) const {
    const dtQueryFilter filter;
    dtPolyRef polygon = 0;
    float nearest[3];
    // Detour reports success even when the box holds no polygon and leaves the reference at 0, so
    // the status alone does not tell whether `nearest` was filled.
    if (dtStatusFailed(query_->findNearestPoly(ToDetour(point).data(), ToDetour(halfExtents).data(), &filter,
                                               &polygon, nearest)) ||
        polygon == 0) {
        return std::nullopt;
    }
    return MeshPoint{polygon, FromDetour(nearest)};
}

float MeshQuery::PathLength(Vector3 start, Vector3 end, const unsigned* path, int count) const {
    // Room for both ends and one corner per polygon: 3 polygons give 5 corners, 15 floats.
    std::vector<float> corners(3 * (static_cast<std::size_t>(count) + 2));
    int cornerCount = 0;
    query_->findStraightPath(ToDetour(start).data(), ToDetour(end).data(), path, count, corners.data(),
                             nullptr, nullptr, &cornerCount, count + 2);
    float length = 0.0f;
    // Fewer than two corners leave the length at 0.
    for (int i = 1; i < cornerCount; ++i) {
        length += dtVdist(&corners[3 * (i - 1)], &corners[3 * i]);
    }
    return length;
}

std::vector<Vector3> MeshQuery::FindPath(Vector3 start, Vector3 end) const {
    const Vector3 extents = mesh_.Settings().queryExtents;
    const std::optional<MeshPoint> from = NearestInBox(start, extents);
    const std::optional<MeshPoint> to = NearestInBox(end, extents);
    if (!from || !to) {
        return {};
    }
    const dtQueryFilter filter;
    std::vector<dtPolyRef> polygons(kSearchNodes);
    int count = 0;
    const std::array<float, 3> a = ToDetour(from->position);
    const std::array<float, 3> b = ToDetour(to->position);
    // The search runs between the snapped points, since Detour needs each end to belong to the
    // polygon passed with it.
    if (dtStatusFailed(query_->findPath(from->polygon, to->polygon, a.data(), b.data(), &filter, polygons.data(),
                                        &count, kSearchNodes)) ||
        count == 0) {
        return {};
    }
    // A partial path ends in the polygon nearest the goal: head for the goal's nearest point in it.
    float last[3];
    dtVcopy(last, b.data());
    // A partial path still counts as success in Detour's status, so it is recognised by its last
    // polygon not being the goal's.
    if (polygons[count - 1] != to->polygon) {
        query_->closestPointOnPoly(polygons[count - 1], b.data(), last, nullptr);
    }
    std::vector<float> corners(3 * static_cast<std::size_t>(count + 2));
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corner points, which start at the snapped start and
    // end at `last`.
    query_->findStraightPath(a.data(), last, polygons.data(), count, corners.data(), nullptr, nullptr,
                             &cornerCount, count + 2);
    std::vector<Vector3> path;
    for (int i = 0; i < cornerCount; ++i) {
        path.push_back(FromDetour(&corners[3 * static_cast<std::size_t>(i)]));
    }
    return path;
}

// Vertices come out in world space because NavMeshData has already shifted each tile to its cell.
NavMeshTriangulation MeshQuery::Triangulate() const {
    NavMeshTriangulation out;
    const dtNavMesh& mesh = mesh_.Mesh();
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile->header != nullptr) {
            AppendTile(out, *tile);
        }
    }
    return out;
}

}  // namespace sixages::nav
