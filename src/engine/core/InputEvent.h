#pragma once
/// InputEvent: one input event in the engine's own terms, as the platform layer turns device events into
/// them and the UI's event system consumes them; also the unit of input recording and replay.

#include <cstdint>

#include "engine/core/Vector2.h"

namespace sixages {

/// What happened.
enum class InputEventKind : std::uint8_t {
    PointerDown,  ///< a mouse button or finger went down at `position`
    PointerMove,  ///< a pointer moved (pressed or not) to `position`
    PointerUp,    ///< the mouse button or finger was released at `position`
    Move,         ///< a navigation step (arrows, WASD, d-pad, left stick) in `direction`
    Submit,       ///< Enter, Space, or a gamepad's A button
    Cancel,       ///< Escape, Android's Back key, or a gamepad's B or Start button
    DebugToggle,  ///< F3: show or hide the debug view
    Steer,        ///< the walking direction held (keys, d-pad, left stick) changed to `position`
    Hidden,       ///< the window or page went out of sight: minimised, another tab or app in front
};

/// Direction of a Move event.
enum class MoveDirection : std::uint8_t { None, Left, Right, Up, Down };

/// The unit step of a Move direction, screen right +X and up +Y; zero for None.
constexpr Vector2 DirectionVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1.0f, 0.0f};
        case MoveDirection::Right:
            return {1.0f, 0.0f};
        case MoveDirection::Up:
            return {0.0f, 1.0f};
        case MoveDirection::Down:
            return {0.0f, -1.0f};
        case MoveDirection::None:
            break;
    }
    return {0.0f, 0.0f};
}

/// A pointer or navigation event.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    /// Which pointer: 0 for the mouse, 1 + finger index for touches.
    std::int32_t pointerId = 0;
    /// Pointer position [Units: pixels of the drawable, origin bottom-left, Y up]; for Steer events the
    /// walking direction held: screen right +X, up +Y, each axis -1..1, at most 1 long, zero once released.
    Vector2 position;
    /// Movement since this pointer's previous event. [Units: pixels]
    Vector2 delta;
    /// Mouse button (0 = primary); 0 for touches.
    std::int32_t button = 0;
    /// For Move events.
    MoveDirection direction = MoveDirection::None;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace sixages
