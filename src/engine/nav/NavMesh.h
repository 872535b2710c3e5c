#pragma once
/// NavMesh: queries on the live navigation mesh: the nearest point on it, and its triangles for drawing.

#include <optional>
#include <vector>

#include "engine/core/Vector3.h"

namespace sixages {

/// The live mesh's surface as triangles. [Units: world]
struct NavMeshTriangulation {
    /// Three corners per triangle, not shared.
    std::vector<Vector3> vertices;
    /// Three per triangle into `vertices`; every triangle faces up (clockwise seen from above).
    std::vector<int> indices;
};

/// Static queries on the mesh that NavWorld::Main() holds live.
class NavMesh {
public:
    /// Area mask that selects every area; bit i selects NavArea value i.
    static constexpr int AllAreas = -1;

    NavMesh() = delete;

    /// The point of the live mesh nearest to `point` (3D distance) among polygons of the areas in
    /// `areaMask`, when one lies within `maxDistance`; none without a live mesh or for a negative
    /// distance. [Units: world]
    static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance, int areaMask);
    /// The corners of the shortest walk over the live mesh from near `start` to near `end` (each end moved
    /// to the mesh within the agents' query extents), both ends included; empty without a live mesh, with
    /// no mesh near an end, or when no walk joins them. [Units: world]
    static std::vector<Vector3> CalculatePath(Vector3 start, Vector3 end);
    /// The live mesh's triangles (its detail surface), empty without one; for debug drawing.
    static NavMeshTriangulation CalculateTriangulation();
};

}  // namespace sixages
