#pragma once
/// Rect: an axis-aligned rectangle of the UI, as a minimum corner and a size, and the two axes of the UI.

#include "engine/core/Vector2.h"

namespace sixages {

/// One axis of the UI's plane.
enum class RectAxis { Horizontal = 0, Vertical = 1 };

/// The component of `v` along `axis`: X for Horizontal, Y for Vertical.
constexpr float Along(const Vector2& v, RectAxis axis) {
    return axis == RectAxis::Horizontal ? v.x : v.y;
}

/// The component of `v` along `axis`, to write.
constexpr float& Along(Vector2& v, RectAxis axis) {
    return axis == RectAxis::Horizontal ? v.x : v.y;
}

/// Position of the minimum (bottom-left) corner and the size; Y up. [Units: the space it is given in]
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// The bottom-left corner.
    constexpr Vector2 Min() const { return {x, y}; }
    /// The top-right corner.
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    /// The middle.
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Width and height.
    constexpr Vector2 Size() const { return {width, height}; }
    /// Whether `point` lies inside: the minimum edges count as inside, the maximum edges do not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Exact equality.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace sixages
