#pragma once
/// Material: how a mesh renderer's surface looks: a base colour, lit by the scene's light or not.

#include "engine/core/Color.h"

namespace sixages {

/// Surface description, held by value by each renderer; renderers that differ only in colour still draw
/// together.
struct Material {
    /// Base colour; alpha is ignored, surfaces are opaque.
    Color color = Color::White();
    /// Shows the base colour as it is, without light and shade (fog still applies).
    bool unlit = false;

    /// Field-wise equality.
    friend constexpr bool operator==(Material, Material) = default;
};

}  // namespace sixages
