#pragma once
/// MeshQuery: point queries on one built mesh: nearest points, path lengths and its triangles.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"

class dtNavMeshQuery;

namespace sixages::nav {

class NavMeshData;

/// A point on the mesh with the polygon it lies in (a Detour polygon reference).
struct MeshPoint {
    unsigned polygon = 0;
    Vector3 position;
};

/// The box around every tile of a mesh, in Detour's axis order. [Units: world]
struct MeshBounds {
    float low[3];
    float high[3];
};

/// Queries over `mesh`, which must outlive it and keep its tiles.
class MeshQuery {
public:
    explicit MeshQuery(const NavMeshData& mesh);
    ~MeshQuery();
    MeshQuery(const MeshQuery&) = delete;
    MeshQuery& operator=(const MeshQuery&) = delete;

    /// The nearest mesh point to `point` in 3D within `maxDistance`, over polygons whose area is in
    /// `areaMask`.
    std::optional<Vector3> Nearest(Vector3 point, float maxDistance, int areaMask) const;
    /// The mesh point Detour finds nearest within the box of half size `halfExtents` around `point`, as
    /// agents are placed.
    std::optional<MeshPoint> NearestInBox(Vector3 point, Vector3 halfExtents) const;
    /// Length of the string-pulled path from `start` to `end` through the `count` polygons of `path`.
    float PathLength(Vector3 start, Vector3 end, const unsigned* path, int count) const;
    /// The corners of the shortest path over the mesh from the mesh point nearest `start` to the one nearest
    /// `end` (each within the settings' queryExtents, as agents are placed), both ends included; empty when
    /// either end has no mesh near it or no path joins them. A path cut short by the search's node limit
    /// ends at its nearest reachable point.
    std::vector<Vector3> FindPath(Vector3 start, Vector3 end) const;
    /// Every detail triangle of the mesh, facing up.
    NavMeshTriangulation Triangulate() const;

private:
    const NavMeshData& mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    MeshBounds bounds_;
};

}  // namespace sixages::nav
