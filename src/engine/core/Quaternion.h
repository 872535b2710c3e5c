#pragma once
/// Quaternion: a rotation. Euler angles are degrees applied about Z, then X, then Y (q = qY * qX * qZ).

#include "engine/core/Vector3.h"

namespace sixages {

/// Unit quaternion (x, y, z, w) for rotations; w is the scalar part.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// No rotation.
    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Rotation by `degrees` about `axis` (any non-zero length); left-hand rule: clockwise seen from its tip.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Rotation from Euler angles: `degrees.z` about Z, then `degrees.x` about X, then `degrees.y` about Y.
    static Quaternion Euler(Vector3 degrees);
    /// Rotation from Euler angles in degrees; same order as Euler(Vector3).
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    /// Rotation mapping +Z to `forward` with its +Y as close to `upwards` as possible; Identity for zero
    /// forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    /// Shortest rotation turning direction `from` into direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Spherical blend along the shorter arc; `t` is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// `from` turned towards `to` by at most `maxDegrees`, never past it. [Units: degrees] [Limit: >= 0]
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// Angle of the rotation between `a` and `b`. [Units: degrees] [Range: 0..180]
    static float Angle(Quaternion a, Quaternion b);
    /// Four-component dot product; +-1 for equal rotations.
    static float Dot(Quaternion a, Quaternion b);
    /// The rotation that undoes `q`.
    static Quaternion Inverse(Quaternion q);
    /// `q` scaled to unit length, repairing drift after many compositions; Identity for a zero quaternion.
    static Quaternion Normalize(Quaternion q);

    /// Euler angles that Euler() turns back into this rotation, each in [0, 360). [Units: degrees]
    Vector3 EulerAngles() const;

    /// Exact component-wise equality; use Angle for computed rotations.
    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

/// Composition: `a * b` rotates by `b` first, then by `a`.
Quaternion operator*(Quaternion a, Quaternion b);
/// `v` rotated by `q`.
Vector3 operator*(Quaternion q, Vector3 v);

}  // namespace sixages
