#pragma once
/// Timer: the in-game clock value (hours, minutes, seconds) kept on the timer entity and saved with the game.

#include <cstdint>
#include <string>

namespace sixages::game {

/// Hours 0-23, minutes 0-59 and seconds 0-59 once set by Increment. Note the constructor's argument order.
struct Timer {
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;

    constexpr Timer() = default;
    /// Minutes first, hours last.
    constexpr Timer(std::int32_t minutes, std::int32_t seconds, std::int32_t hours)
        : Hours(hours), Minutes(minutes), Seconds(seconds) {}

    /// Seconds + Minutes * 60 + Hours * 3600. [Units: s]
    float ToFloat() const;
    /// Seconds + Minutes * 60; hours are not counted. [Units: s]
    std::int32_t ToInt() const;
    /// Sets all three fields from `seconds`, rounded to the nearest millisecond (halves away from zero):
    /// seconds and minutes modulo 60, hours modulo 24. Despite the name it does not add.
    /// Throws std::overflow_error when the duration does not fit. [Units: s]
    void Increment(float seconds);
    /// "MM : SS" with two digits each, e.g. "05 : 09".
    std::string ToString() const;
    /// Minutes and seconds equal; hours are not compared.
    bool Equals(const Timer& other) const { return Minutes == other.Minutes && Seconds == other.Seconds; }

    /// 0 h 0 min 0 s.
    static constexpr Timer Zero() { return Timer(0, 0, 0); }
    /// Every field 2147483647.
    static constexpr Timer Max() { return Timer(2147483647, 2147483647, 2147483647); }
};

}  // namespace sixages::game
