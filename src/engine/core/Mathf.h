#pragma once
/// Scalar helpers shared by the math types and by gameplay code: clamping, interpolation, angles.

#include <algorithm>
#include <cmath>

namespace sixages::Mathf {

/// Ratio of a circle's circumference to its diameter.
inline constexpr float Pi = 3.14159265358979f;
/// Multiply degrees by this to get radians.
inline constexpr float Deg2Rad = Pi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float Rad2Deg = 180.0f / Pi;

/// `value` limited to [min, max]. [Limit: min <= max]
constexpr float Clamp(float value, float min, float max) {
    return std::clamp(value, min, max);
}

/// `value` limited to [min, max]. [Limit: min <= max]
constexpr int Clamp(int value, int min, int max) {
    return std::clamp(value, min, max);
}

/// `value` limited to [0, 1].
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Linear blend from `a` (t = 0) to `b` (t = 1); `t` is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, as a fraction clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// True when `a` and `b` differ by less than a millionth of the larger one, or by less than 1e-6.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

/// `current` moved towards `target` by at most `maxDelta`, never past it. [Limit: maxDelta >= 0]
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

/// `t` wrapped into [0, length), also for negative `t`. [Limit: length > 0]
inline float Repeat(float t, float length) {
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on `length` for tiny negative inputs; that point is 0 again.
    return wrapped >= length ? 0.0f : wrapped;
}

/// Shortest signed difference from angle `current` to angle `target`. [Units: degrees] [Range: (-180, 180]]
inline float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

}  // namespace sixages::Mathf
