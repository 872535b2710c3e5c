#pragma once
/// Matrix4x4: affine transforms built from position, rotation and scale (local-to-world and back).

#include "engine/core/Vector3.h"

namespace sixages {

struct Quaternion;

/// 4x4 float matrix, stored column after column (m[column * 4 + row]) as OpenGL takes it; Identity by
/// default.
struct Matrix4x4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    /// The transform that changes nothing.
    static constexpr Matrix4x4 Identity() { return {}; }
    /// Scales by `scale`, then rotates by `rotation`, then moves by `position`.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    /// Entry at `row` and `column`. [Range: 0..3 each]
    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    /// The transform that undoes this one; not finite when a scale is 0.
    Matrix4x4 Inverse() const;
    /// `point` transformed, translation included; the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint(Vector3 point) const;
    /// `direction` transformed without the translation.
    Vector3 MultiplyVector(Vector3 direction) const;

    /// Exact entry-wise equality.
    friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

/// Composition: `a * b` applies `b` first, so parent.localToWorld * child.local gives the child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace sixages
