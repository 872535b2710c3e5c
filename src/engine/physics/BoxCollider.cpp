/*
 * Keeps a box's full size and derives its scaled half extents on request.
 */
#include "engine/physics/BoxCollider.h"

namespace sixages {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    MarkChanged();
}

ColliderShape BoxCollider::ScaledShape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ColliderKind::Box;
    // Size (2, 4, 6) at scale (1, 2, 1) gives (1, 4, 3).
    shape.halfExtents = Vector3::Scale(size_, scale) * 0.5f;
    return shape;
}

}  // namespace sixages
