// Increment works on a whole number of milliseconds, as a duration type would: the float is rounded once,
// and every field is derived from that count, so the fields never disagree with each other. The duration
// is held in 100 ns ticks of a signed 64-bit count, which bounds it at about 9.2e11 s.
#include "game/simulation/Timer.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace sixages::game {

float Timer::ToFloat() const {
    return static_cast<float>(Seconds) + static_cast<float>(Minutes) * 60.0f + static_cast<float>(Hours) * 3600.0f;
}

std::int32_t Timer::ToInt() const { return Seconds + Minutes * 60; }

void Timer::Increment(float seconds) {
    constexpr double kTicksPerMillisecond = 10000.0;
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
    if (!(std::fabs(milliseconds) * kTicksPerMillisecond < static_cast<double>(std::numeric_limits<std::int64_t>::max()))) {
        throw std::overflow_error("Timer value is too large for a duration: " + std::to_string(seconds));
    }
    const auto totalSeconds = static_cast<std::int64_t>(milliseconds) / 1000;
    Seconds = static_cast<std::int32_t>(totalSeconds % 60);
    Minutes = static_cast<std::int32_t>(totalSeconds / 60 % 60);
    Hours = static_cast<std::int32_t>(totalSeconds / 3600 % 24);
}

std::string Timer::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", Minutes, Seconds);
    return text;
}

}  // namespace sixages::game
