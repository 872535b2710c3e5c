#pragma once
/// Direction: the flag set of the four navigation directions a control can search geometrically.

#include <cstdint>

namespace sixages::game {

/// Flags; bit value 1 is not used.
enum class Direction : std::int32_t { None = 0, Up = 2, Down = 4, Left = 8, Right = 16 };

/// The union of two sets.
constexpr Direction operator|(Direction a, Direction b) {
    return static_cast<Direction>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Whether `set` holds `flag`.
constexpr bool HasFlag(Direction set, Direction flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace sixages::game
