#pragma once
/// TimerTickEventComponent: the game clock reached a new whole second this run. One-frame.

#include <cstdint>

namespace sixages::game {

/// Put on the timer entity by the clock when its whole-second count changes.
struct TimerTickEventComponent {
    /// The clock's whole-second count.
    std::int32_t Second = 0;
};

}  // namespace sixages::game
