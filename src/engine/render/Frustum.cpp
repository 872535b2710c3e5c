// Planes from the clip matrix's rows (w + x >= 0, w - x >= 0, and so on for y and z). A box is outside a
// plane when even its corner furthest along the plane's normal is behind it; that corner's distance is the
// centre's plus the extents weighted by the absolute normal, so no corner loop is needed.
#include "engine/render/Frustum.h"

#include <cmath>

namespace sixages {

Frustum::Frustum(const Matrix4x4& viewProjection) {
    const auto row = [&viewProjection](int r) {
        return std::array<float, 4>{viewProjection.At(r, 0), viewProjection.At(r, 1), viewProjection.At(r, 2),
                                    viewProjection.At(r, 3)};
    };
    const std::array<float, 4> w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const std::array<float, 4> a = row(axis);
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            planes_[axis * 2 + side] = {{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]},
                                        w[3] + sign * a[3]};
        }
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Plane& plane : planes_) {
        const Vector3 n = plane.normal;
        const float reach = std::abs(n.x) * bounds.extents.x + std::abs(n.y) * bounds.extents.y +
                            std::abs(n.z) * bounds.extents.z;
        if (Vector3::Dot(n, bounds.center) + plane.distance + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace sixages
