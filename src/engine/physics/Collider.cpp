// A collider keeps only its settings and its event subjects; the PhysicsWorld it joined holds its place in
// the collision world and reads the settings at each step. Setters that change what the world has placed
// bump a revision instead of calling into the world, so a burst of edits costs one update at the next step.
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Collider::Collider(PhysicsWorld& world) : world_(&world) {
    world.Register(*this);
}

Collider::~Collider() {
    if (world_ != nullptr) {
        world_->Unregister(*this);
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    MarkChanged();
}

void Collider::SetStatic(bool isStatic) {
    isStatic_ = isStatic;
    MarkChanged();
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    MarkChanged();
}

ColliderShape Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    ColliderShape shape = ScaledShape(Abs(transform.LossyScale()));
    shape.center = transform.TransformPoint(center_);
    shape.rotation = transform.Rotation();
    shape.isTrigger = isTrigger_;
    return shape;
}

}  // namespace sixages
