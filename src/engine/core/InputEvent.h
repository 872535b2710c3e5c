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
};

/// Direction of a Move event.
enum class MoveDirection : std::uint8_t { None, Left, Right, Up, Down };

/// A pointer or navigation event.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    /// Which pointer: 0 for the mouse, 1 + finger index for touches.
    std::int32_t pointerId = 0;
    /// Pointer position. [Units: pixels of the drawable, origin bottom-left, Y up]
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
