// Vector2 and Vector3 share their length-based operations: each is written once here as a template over
// the vector type and instantiated for both, so the two types cannot drift apart.
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace sixages {
namespace {

// Below this length a direction is meaningless; Normalized gives Zero rather than noise.
constexpr float kNormalizeEpsilon = 1e-5f;

template <class V>
float MagnitudeOf(V v) {
    return std::sqrt(v.SqrMagnitude());
}

template <class V>
V NormalizedOf(V v) {
    const float length = MagnitudeOf(v);
    return length > kNormalizeEpsilon ? v / length : V::Zero();
}

template <class V>
V LerpOf(V a, V b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

template <class V>
V MoveTowardsOf(V current, V target, float maxDistance) {
    const V toTarget = target - current;
    const float distance = MagnitudeOf(toTarget);
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + toTarget * (maxDistance / distance);
}

template <class V>
bool ApproximatelyOf(V a, V b, float tolerance) {
    return (a - b).SqrMagnitude() <= tolerance * tolerance;
}

}  // namespace

float Vector2::Magnitude() const {
    return MagnitudeOf(*this);
}
Vector2 Vector2::Normalized() const {
    return NormalizedOf(*this);
}
float Vector2::Distance(Vector2 a, Vector2 b) {
    return MagnitudeOf(a - b);
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpOf(a, b, t);
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowardsOf(current, target, maxDistance);
}
bool Vector2::Approximately(Vector2 a, Vector2 b, float tolerance) {
    return ApproximatelyOf(a, b, tolerance);
}

float Vector3::Magnitude() const {
    return MagnitudeOf(*this);
}
Vector3 Vector3::Normalized() const {
    return NormalizedOf(*this);
}
float Vector3::Distance(Vector3 a, Vector3 b) {
    return MagnitudeOf(a - b);
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpOf(a, b, t);
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return MoveTowardsOf(current, target, maxDistance);
}
bool Vector3::Approximately(Vector3 a, Vector3 b, float tolerance) {
    return ApproximatelyOf(a, b, tolerance);
}

}  // namespace sixages
