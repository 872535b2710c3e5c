#pragma once
/// Registers the collider types for object templates.

namespace sixages {

/// "BoxCollider" (center, size), "SphereCollider" (center, radius), "CapsuleCollider" (center, radius,
/// height), each also with isTrigger, isStatic and enabled.
void RegisterPhysicsComponents();

}  // namespace sixages
