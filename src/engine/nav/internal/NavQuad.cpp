// Winding is chosen from the placed corners rather than fixed per face, so a mirrored transform (a
// negative scale) still gives triangles that face out.
#include "engine/nav/internal/NavQuad.h"

namespace sixages::nav {

void AppendQuad(std::vector<Vector3>& verts, std::vector<int>& indices, const std::array<Vector3, 4>& corners,
                Vector3 outward) {
    const int base = static_cast<int>(verts.size());
    verts.insert(verts.end(), corners.begin(), corners.end());
    // With the engine's cross product, a clockwise triangle seen from outside has Cross(b - a, c - a)
    // outward.
    const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    const bool keep = Vector3::Dot(normal, outward) >= 0.0f;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    const int flipped[6] = {0, 2, 1, 0, 3, 2};
    for (const int corner : keep ? order : flipped) {
        indices.push_back(base + corner);
    }
}

}  // namespace sixages::nav
