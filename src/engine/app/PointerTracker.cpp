/*
 * Turns raw mouse and finger positions into pointer events whose delta is the step from that
 * pointer's previous position. Mouse and Finger both read the remembered position, build the event
 * with Make, and only then store the new one. The mouse has id 0 and fingers their slot plus one,
 * so they never share an id.
 */
#include "engine/app/PointerTracker.h"

#include <algorithm>

namespace sixages {

InputEvent PointerTracker::Make(InputEventKind kind, std::int32_t pointerId, Vector2 position, Vector2 last) {
    InputEvent event;
    event.kind = kind;
    event.pointerId = pointerId;
    event.position = position;
    event.delta = position - last;
    return event;
}

InputEvent PointerTracker::Mouse(InputEventKind kind, Vector2 position, std::int32_t button) {
    InputEvent event = Make(kind, 0, position, mouseSeen_ ? mouse_ : position);
    event.button = button;
    mouse_ = position;
    mouseSeen_ = true;
    return event;
}

InputEvent PointerTracker::Finger(InputEventKind kind, std::int64_t fingerId, Vector2 position) {
    const std::size_t slot = SlotOf(fingerId);
    Touch& touch = touches_[slot];
    const InputEvent event =
        Make(kind, static_cast<std::int32_t>(slot) + 1, position, touch.down ? touch.position : position);
    touch.position = position;
    touch.down = kind != InputEventKind::PointerUp;
    return event;
}

std::size_t PointerTracker::SlotOf(std::int64_t fingerId) {
    // A lifted finger's id stays in its slot, hence the test of `down`.
    const auto held = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.down && t.fingerId == fingerId; });
    if (held != touches_.end()) {
        return static_cast<std::size_t>(held - touches_.begin());
    }
    // If fingers hold ids 1 and 2 and the first lifts, the next new finger gets id 1.
    const auto free = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return !t.down; });
    if (free != touches_.end()) {
        *free = Touch{fingerId, {}, false};
        return static_cast<std::size_t>(free - touches_.begin());
    }
    touches_.push_back(Touch{fingerId, {}, false});
    return touches_.size() - 1;
}

}  // namespace sixages
