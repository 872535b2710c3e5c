#pragma once
/// FrameClock: how long each frame lasts — a fixed time (headless, --dt) or the real time, clamped.

#include <chrono>
#include <optional>

namespace sixages {

/// Gives the next frame's unscaled length.
class FrameClock {
public:
    /// Longest frame the real clock reports, so a stall (a breakpoint, a dragged window) does not throw the
    /// game forward. [Units: s]
    static constexpr float kMaxRealDelta = 0.1f;

    /// Every frame lasts `dt`. [Units: s] [Limit: > 0]
    static FrameClock Fixed(float dt) { return FrameClock(dt); }
    /// Each frame lasts the real time since the previous call (the first: since this was made), at most
    /// kMaxRealDelta.
    static FrameClock Real() { return FrameClock(std::nullopt); }

    /// The next frame's length. [Units: s]
    float Next();

private:
    explicit FrameClock(std::optional<float> fixed)
        : fixed_(fixed), last_(std::chrono::steady_clock::now()) {}

    std::optional<float> fixed_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace sixages
