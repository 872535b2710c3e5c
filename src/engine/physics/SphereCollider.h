#pragma once
/// SphereCollider: a ball-shaped collider.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace sixages {

/// A ball of `Radius` around the collider's centre; it stays round under any scale, taking the largest
/// of the object's three scale factors.
class SphereCollider final : public Collider {
public:
    /// A ball of radius 0.5 joining `world`.
    explicit SphereCollider(PhysicsWorld& world = PhysicsWorld::Main()) : Collider(world) {}

    /// Radius before scaling. [Units: local] [Limit: >= 0]
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    ColliderShape ScaledShape(Vector3 scale) const override;

    float radius_ = 0.5f;
};

}  // namespace sixages
