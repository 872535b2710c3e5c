#pragma once
/// Material: how a mesh renderer's surface looks: a base colour, lit by the scene's light or not, and the
/// silhouette that shows it through whatever stands in front of it.

#include "engine/core/Color.h"

namespace sixages {

/// Surface description, held by value by each renderer; renderers that differ only in colour still draw
/// together.
struct Material {
    /// Base colour; alpha is ignored, surfaces are opaque.
    Color color = Color::White();
    /// Shows the base colour as it is, without light and shade (fog still applies).
    bool unlit = false;
    /// Strength of a light rim along the outline the camera sees, which lifts the surface off what lies
    /// behind it; 0 none. Lit materials only. [Range: 0..1]
    float rim = 0.0f;
    /// Colour blended over the nearer surfaces where they hide this one; alpha is its opacity, 0 none.
    Color silhouette{0.0f, 0.0f, 0.0f, 0.0f};

    /// Field-wise equality.
    friend constexpr bool operator==(Material, Material) = default;
};

}  // namespace sixages
