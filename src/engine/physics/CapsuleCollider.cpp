/*
 * Keeps a capsule's unscaled radius and height and derives the scaled shape on request.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace sixages {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkChanged();
}

ColliderShape CapsuleCollider::ScaledShape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ColliderKind::Capsule;
    shape.radius = radius_ * std::max(scale.x, scale.z);
    // Keeps the cylinder part from going negative: radius 0.5 and height 2 at scale (3, 1, 1) give
    // radius 1.5 and height 3, a ball.
    shape.height = std::max(height_ * scale.y, 2.0f * shape.radius);
    return shape;
}

}  // namespace sixages
