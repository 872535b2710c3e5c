/*
 * Blends colours channel by channel, without weighting by alpha.
 */
#include "engine/core/Color.h"

#include "engine/core/Mathf.h"

namespace sixages {

Color Color::Lerp(Color a, Color b, float t) {
    // Without the clamp, t = 2 would overshoot `b`.
    const float s = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s, a.a + (b.a - a.a) * s};
}

}  // namespace sixages
