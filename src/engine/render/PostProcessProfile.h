#pragma once
/// PostProcessProfile: the look a post-processing volume gives the image (colour grading, vignette) and the
/// distance fog of the 3D pass.

#include "engine/core/Color.h"

namespace sixages {

/// Values of one look; the defaults change nothing.
struct PostProcessProfile {
    /// Colour multiplied into the image; white leaves it as it is.
    Color tint = Color::White();
    /// Added saturation; 0 unchanged, -1 grey. [Limit: -1..1]
    float saturation = 0.0f;
    /// Added contrast around mid grey; 0 unchanged. [Limit: -1..1]
    float contrast = 0.0f;
    /// Brightness change; 0 unchanged, +1 doubles. [Units: stops]
    float exposure = 0.0f;
    /// Darkening towards the screen corners; 0 none. [Limit: 0..1]
    float vignette = 0.0f;
    /// Colour that distant surfaces fade into.
    Color fogColor = Color::Gray();
    /// Exponential fog density; 0 no fog. [Units: 1/world unit] [Limit: >= 0]
    float fogDensity = 0.0f;

    /// Field-wise equality.
    friend bool operator==(const PostProcessProfile&, const PostProcessProfile&) = default;
};

}  // namespace sixages
