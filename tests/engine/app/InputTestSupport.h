#pragma once
/// Short makers of InputEvents for the app's input tests.

#include "engine/core/InputEvent.h"

namespace sixages {

/// A pointer event as SdlInput or a recording would give it.
inline InputEvent Pointer(InputEventKind kind, int pointer, Vector2 position, Vector2 delta, int button = 0) {
    InputEvent event;
    event.kind = kind;
    event.pointerId = pointer;
    event.position = position;
    event.delta = delta;
    event.button = button;
    return event;
}

/// A Move, Submit or Cancel event.
inline InputEvent Navigation(InputEventKind kind, MoveDirection direction = MoveDirection::None) {
    InputEvent event;
    event.kind = kind;
    event.direction = direction;
    return event;
}

/// A Steer event holding `direction`.
inline InputEvent Steering(Vector2 direction) {
    InputEvent event;
    event.kind = InputEventKind::Steer;
    event.position = direction;
    return event;
}

}  // namespace sixages
