/*
 * Scales the stored radius by the largest factor, so 0.5 under scale (1, 3, 2) gives 1.5; setting
 * it calls MarkChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace sixages {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

ColliderShape SphereCollider::ScaledShape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ColliderKind::Sphere;
    shape.radius = radius_ * std::max({scale.x, scale.y, scale.z});
    return shape;
}

}  // namespace sixages
