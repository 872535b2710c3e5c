// TransformBounds uses the absolute-value trick: each world extent is the sum of the local extents weighted
// by the absolute matrix entries, which is exact for the eight corners of any rotated and scaled box and
// needs no corner loop.
#include "engine/core/Bounds.h"

#include <cmath>

#include "engine/core/Matrix4x4.h"

namespace sixages {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 gap = center - other.center;
    const Vector3 reach = extents + other.extents;
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local) {
    const Vector3 e = local.extents;
    float world[3];
    for (int row = 0; row < 3; ++row) {
        world[row] = std::abs(localToWorld.At(row, 0)) * e.x + std::abs(localToWorld.At(row, 1)) * e.y +
                     std::abs(localToWorld.At(row, 2)) * e.z;
    }
    return {localToWorld.MultiplyPoint(local.center), {world[0], world[1], world[2]}};
}

}  // namespace sixages
