#pragma once
/// Color: linear RGBA for materials, UI graphics, particles and post-processing tints.

namespace sixages {

/// Red, green, blue and alpha, each nominally in [0, 1]; alpha 1 is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// (1, 1, 1, 1).
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// (0, 0, 0, 1).
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// (0.5, 0.5, 0.5, 1).
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// (1, 0, 0, 1).
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    /// (0, 1, 0, 1).
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    /// (0, 0, 1, 1).
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// (1, 0.92, 0.016, 1), a warm yellow.
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    /// (0, 0, 0, 0), fully transparent.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Component-wise blend from `a` (t = 0) to `b` (t = 1), alpha included; `t` is clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);

    /// Exact component-wise equality.
    friend constexpr bool operator==(Color, Color) = default;
};

/// Component-wise product, as a tint multiplies a base colour.
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
/// Every component, alpha included, scaled by `s`.
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}

}  // namespace sixages
