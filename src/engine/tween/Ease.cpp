// The usual closed-form curves. The ends are returned exactly, so a tween at its last step writes its end
// value and not a value one rounding step short of it.
#include "engine/tween/Ease.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"

namespace sixages {

float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(Mathf::Pi * t));
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
    }
    throw std::invalid_argument("EaseValue: unknown ease");
}

}  // namespace sixages
