#pragma once
/// ColliderShape: a collider's volume in world space, as the contact tests see it and a debug view draws it.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages {

/// The kinds of volume a collider can have.
enum class ColliderKind { Box, Sphere, Capsule };

/// A volume placed in the world. Only the fields of its kind mean anything; the others stay 0.
struct ColliderShape {
    /// Box, sphere or capsule.
    ColliderKind kind = ColliderKind::Box;
    /// Position of the volume's centre. [Units: world]
    Vector3 center;
    /// Rotation of the volume; a capsule runs along its rotated +Y.
    Quaternion rotation;
    /// Box: half the size along each rotated axis. [Units: world] [Limit: >= 0]
    Vector3 halfExtents;
    /// Sphere and capsule: radius. [Units: world] [Limit: >= 0]
    float radius = 0.0f;
    /// Capsule: length from end to end, caps included; never below twice the radius. [Units: world]
    float height = 0.0f;
    /// Whether the collider is a trigger, for a debug view to tell them apart.
    bool isTrigger = false;

    /// Exact equality of every field.
    friend constexpr bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace sixages
