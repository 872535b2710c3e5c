// Each face is built from the box's placed corners and oriented away from the placed centre, which holds
// for any rotation and scale of the transform.
#include "engine/nav/NavBox.h"

#include <array>
#include <stdexcept>

#include "engine/nav/internal/NavQuad.h"
#include "engine/scene/Transform.h"

namespace sixages {

void NavBox::SetSize(Vector3 size) {
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        throw std::invalid_argument("NavBox size must not be negative");
    }
    size_ = size;
}

void NavBox::AppendTriangles(std::vector<Vector3>& worldVerts, std::vector<int>& indices) const {
    const Transform& transform = GetTransform();
    const Vector3 half = size_ * 0.5f;
    // Corner i takes +half on x for bit 0, on y for bit 1, on z for bit 2.
    std::array<Vector3, 8> corner;
    for (int i = 0; i < 8; ++i) {
        corner[i] =
            transform.TransformPoint(center_ + Vector3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                       (i & 4) ? half.z : -half.z});
    }
    const Vector3 middle = transform.TransformPoint(center_);
    // The four corners of each face, in order around it: -x, +x, -y, +y, -z, +z.
    const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : faces) {
        const std::array<Vector3, 4> corners = {corner[face[0]], corner[face[1]], corner[face[2]],
                                                corner[face[3]]};
        const Vector3 faceMiddle = (corners[0] + corners[2]) * 0.5f;
        nav::AppendQuad(worldVerts, indices, corners, faceMiddle - middle);
    }
}

}  // namespace sixages
