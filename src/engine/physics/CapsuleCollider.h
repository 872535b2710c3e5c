#pragma once
/// CapsuleCollider: a capsule-shaped collider standing along its object's Y axis, as for characters.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace sixages {

/// A cylinder of `Radius` capped with half balls, `Height` long from end to end, along the object's Y
/// axis. The height scales with the object's Y scale, the radius with the larger of its X and Z scales; a
/// height below twice the radius gives a ball.
class CapsuleCollider final : public Collider {
public:
    /// A capsule of radius 0.5 and height 2 joining `world`.
    explicit CapsuleCollider(PhysicsWorld& world = PhysicsWorld::Main()) : Collider(world) {}

    /// Radius of the cylinder and its caps before scaling. [Units: local] [Limit: >= 0]
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// Length from end to end, caps included, before scaling. [Units: local] [Limit: >= 0]
    float Height() const { return height_; }
    void SetHeight(float height);

private:
    ColliderShape ScaledShape(Vector3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace sixages
