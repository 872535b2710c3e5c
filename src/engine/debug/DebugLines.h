#pragma once
/// DebugLines: the world-space outlines of the navigation mesh and of every collider, for the debug view.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace sixages {

struct ColliderShape;
struct NavMeshTriangulation;

/// One segment to draw.
struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

/// Appends the edges of every navigation-mesh triangle, lifted `lift` above it so they show over the ground.
void AppendNavMeshLines(const NavMeshTriangulation& mesh, float lift, std::vector<DebugLine>& out);
/// Appends a collider's outline: a box's 12 edges; a sphere's three great circles; a capsule's two end
/// circles, four side lines and the arcs of its caps. Triggers and solid colliders get different colours.
void AppendColliderLines(const ColliderShape& shape, std::vector<DebugLine>& out);

}  // namespace sixages
