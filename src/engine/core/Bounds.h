#pragma once
/// Bounds: axis-aligned boxes for culling, overlap tests and world-space extents of meshes and colliders.

#include "engine/core/Vector3.h"

namespace sixages {

struct Matrix4x4;

/// Axis-aligned box given by its centre and half its size. [Units: world] [Limit: extents >= 0]
struct Bounds {
    Vector3 center;
    Vector3 extents;

    /// The box spanning `min` to `max`. [Limit: min <= max per axis]
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    /// Corner with the smallest coordinates.
    constexpr Vector3 Min() const { return center - extents; }
    /// Corner with the largest coordinates.
    constexpr Vector3 Max() const { return center + extents; }
    /// Full size along each axis, twice the extents.
    constexpr Vector3 Size() const { return extents * 2.0f; }

    /// True when `point` is inside or on the surface.
    bool Contains(Vector3 point) const;
    /// True when the two boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// Grows the box just enough to contain `point`.
    void Encapsulate(Vector3 point);
    /// Grows the box just enough to contain `other`.
    void Encapsulate(const Bounds& other);

    /// Exact equality of centre and extents.
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// Smallest world-axis-aligned box around the local box `local` placed by `localToWorld` (any TRS).
Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

}  // namespace sixages
