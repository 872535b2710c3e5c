#pragma once
/// Vector2: a 2D point or direction (joystick input, screen positions in pixels, ground-plane offsets).

namespace sixages {

/// Two floats with value semantics.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    /// (0, 0).
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    /// (0, 1).
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    /// (1, 0).
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    /// Squared length; cheaper than Magnitude for comparisons.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Length.
    float Magnitude() const;
    /// Same direction with length 1; Zero when the length is below 1e-5.
    Vector2 Normalized() const;

    /// Sum of the component products.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Length of a - b.
    static float Distance(Vector2 a, Vector2 b);
    /// Linear blend from `a` (t = 0) to `b` (t = 1); `t` is clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    /// `current` moved towards `target` by at most `maxDistance`, never past it. [Limit: >= 0]
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    /// True when a and b are at most `tolerance` apart.
    static bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-5f);

    /// Exact component-wise equality; use Approximately for computed values.
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

/// Component-wise arithmetic; the scalar forms scale every component.
constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& v, float s) {
    return v = v * s;
}
constexpr Vector2& operator/=(Vector2& v, float s) {
    return v = v / s;
}

}  // namespace sixages
