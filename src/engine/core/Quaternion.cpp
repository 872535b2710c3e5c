// Rotations are composed and applied through glm, whose quaternion formulas are the usual ones; read in our
// left-handed, Y-up frame they turn a positive angle clockwise seen from the axis tip, so Euler(90, 0, 0)
// turns +Z into -Y. Euler angles are read straight from the quaternion, in double precision and with
// atan2 only: near a pitch of +-90 degrees the badly defined yaw/roll combination is exactly the one that
// barely changes the rotation, so the angles always turn back into the same rotation; asin or matrix
// based readings lose that near the poles. The angle between rotations uses atan2 for the same reason.
#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/GlmInterop.h"
#include "engine/core/Mathf.h"

namespace sixages {
namespace {

using glm_interop::FromGlm;
using glm_interop::ToGlm;

constexpr double kHalfPi = 1.57079632679489661923;
// At a pitch of +-90 degrees yaw and roll turn about the same axis and only their sum or difference is
// defined; within this scale of that pitch (about 0.001 degrees) roll is reported as 0.
constexpr double kGimbalScale = 1e-5;
// Dot products closer than this to +-1 mean parallel directions.
constexpr float kParallelDot = 1.0f - 1e-6f;

double Degrees(double radians) {
    return radians * 90.0 / kHalfPi;
}

float Wrap360(double degrees) {
    return Mathf::Repeat(static_cast<float>(degrees), 360.0f);
}

// Any unit vector perpendicular to `direction` (a unit vector).
Vector3 Perpendicular(Vector3 direction) {
    const Vector3 candidate = Vector3::Cross(Vector3::Right(), direction);
    return (candidate.SqrMagnitude() > 1e-6f ? candidate : Vector3::Cross(Vector3::Up(), direction))
        .Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unitAxis = axis.Normalized();
    if (unitAxis == Vector3::Zero()) {
        return Identity();
    }
    return FromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad, ToGlm(unitAxis)));
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    const Vector3 right = Vector3::Cross(upwards, f).Normalized();
    if (right == Vector3::Zero()) {
        // Looking along `upwards` leaves the roll open; the shortest turn from +Z picks one.
        return FromToRotation(Vector3::Forward(), f);
    }
    const Vector3 up = Vector3::Cross(f, right);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(up), ToGlm(f))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= kParallelDot) {
        return Identity();
    }
    if (cosine <= -kParallelDot) {
        return AngleAxis(180.0f, Perpendicular(a));
    }
    const Vector3 axis = Vector3::Cross(a, b);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Mathf::Clamp01(t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) {
        return to;
    }
    return Slerp(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion delta = Inverse(a) * b;
    const double sine = std::hypot(double{delta.x}, double{delta.y}, double{delta.z});
    return static_cast<float>(Degrees(2.0 * std::atan2(sine, std::abs(double{delta.w}))));
}

float Quaternion::Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    return FromGlm(glm::inverse(ToGlm(q)));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    return FromGlm(glm::normalize(ToGlm(q)));
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    // For q = qY * qX * qZ with pitch in [-90, 90]: hypot(qw + qx, qy - qz) = cos(x/2) + sin(x/2) and
    // hypot(qw - qx, qy + qz) = cos(x/2) - sin(x/2); the same pairs are those scales times the cosine and
    // sine of (yaw - roll) / 2 and of (yaw + roll) / 2.
    const double plus = std::hypot(qw + qx, qy - qz);
    const double minus = std::hypot(qw - qx, qy + qz);
    double halfDifference = std::atan2(qy - qz, qw + qx);
    double halfSum = std::atan2(qy + qz, qw - qx);
    if (minus < kGimbalScale) {
        halfSum = halfDifference;
    } else if (plus < kGimbalScale) {
        halfDifference = halfSum;
    }
    const double pitch = 2.0 * std::atan2(plus, minus) - kHalfPi;
    return {Wrap360(Degrees(pitch)), Wrap360(Degrees(halfSum + halfDifference)),
            Wrap360(Degrees(halfSum - halfDifference))};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector3 operator*(Quaternion q, Vector3 v) {
    return FromGlm(ToGlm(q) * ToGlm(v));
}

}  // namespace sixages
