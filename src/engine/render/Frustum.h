#pragma once
/// Frustum: the six planes of a camera's view volume, for culling renderers by their world bounds.

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace sixages {

/// Planes taken from a world-to-clip matrix (OpenGL clip depth); a point is inside when it is on the inner
/// side of all six.
class Frustum {
public:
    /// The view volume of `viewProjection`.
    explicit Frustum(const Matrix4x4& viewProjection);
    /// True when `bounds` may be visible: it is not wholly outside any one plane. Conservative near the
    /// corners, as culling may be.
    bool Intersects(const Bounds& bounds) const;

private:
    struct Plane {
        Vector3 normal;
        float distance = 0.0f;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace sixages
