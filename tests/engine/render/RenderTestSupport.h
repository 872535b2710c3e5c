#pragma once
// Helpers shared by the render suites: colour printing, pixel comparisons, the offscreen video driver and
// the GL render system drawn on it.

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "../core/MathTestSupport.h"
#include "engine/core/Color.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"

namespace sixages {

inline std::ostream& operator<<(std::ostream& out, Color32 c) {
    return out << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

/// Perceived brightness of a pixel. [Range: 0..255]
inline float Luminance(Color32 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

/// True when every colour channel of `actual` is within `tolerance` of `expected` in 8-bit steps.
inline testing::AssertionResult SameColor(Color32 actual, Color expected, int tolerance = 2) {
    const auto near = [tolerance](int channel, float wanted) {
        return std::abs(channel - static_cast<int>(std::lround(wanted * 255.0f))) <= tolerance;
    };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << actual << " is not (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

/// Renders without a display unless the caller chose a video driver already (ctest sets offscreen too).
inline void UseOffscreenVideoUnlessSet() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

/// The process's one GL render system, 540 x 960 on the offscreen video driver unless another was chosen,
/// made at the first call. Never closed: closing would unload the GL driver, and LeakSanitizer would then
/// report the driver's own one-time allocations as leaks.
inline RenderSystem& OffscreenGlRenderSystem() {
    static RenderSystem* const system = [] {
        UseOffscreenVideoUnlessSet();
        return new RenderSystem(std::make_unique<GlRenderDevice>(WindowOptions{"test", 540, 960, false}));
    }();
    return *system;
}

}  // namespace sixages
