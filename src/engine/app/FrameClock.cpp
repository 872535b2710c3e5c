/*
 * Returns the fixed time if set; otherwise measures since the last call, dropping whatever exceeds
 * the clamp.
 */
#include "engine/app/FrameClock.h"

#include <algorithm>

namespace sixages {

float FrameClock::Next() {
    if (fixed_) {
        return *fixed_;
    }
    const auto now = std::chrono::steady_clock::now();
    const float elapsed = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return std::clamp(elapsed, 0.0f, kMaxRealDelta);
}

}  // namespace sixages
