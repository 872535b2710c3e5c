#pragma once
/// BoxCollider: a box-shaped collider, aligned with its object's axes.

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace sixages {

/// A box of `Size` around the collider's centre, scaled and turned with the object.
class BoxCollider final : public Collider {
public:
    /// A unit box joining `world`.
    explicit BoxCollider(PhysicsWorld& world = PhysicsWorld::Main()) : Collider(world) {}

    /// Full size along the object's x, y and z. [Units: local] [Limit: >= 0]
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

private:
    ColliderShape ScaledShape(Vector3 scale) const override;

    Vector3 size_ = Vector3::One();
};

}  // namespace sixages
