#pragma once
/// PointerTracker: gives pointer events their pointer id and their delta since that pointer's previous event.

#include <cstdint>
#include <vector>

#include "engine/core/InputEvent.h"

namespace sixages {

/// Remembers the last position of the mouse and of every finger that is down. Fingers get pointer ids
/// 1 + the lowest slot free when they touch down, so ids stay small and are reused once a finger lifts.
class PointerTracker {
public:
    /// A mouse event of `kind` (a pointer kind) at `position` with `button` (0 primary, 1 secondary,
    /// 2 middle). [Units: pixels, origin bottom-left]
    InputEvent Mouse(InputEventKind kind, Vector2 position, std::int32_t button);
    /// A touch event of `kind` for the platform's finger `fingerId` at `position`; the finger's slot is freed
    /// on PointerUp. A finger first seen moving or lifting starts with a zero delta. [Units: pixels]
    InputEvent Finger(InputEventKind kind, std::int64_t fingerId, Vector2 position);

private:
    struct Touch {
        std::int64_t fingerId;
        Vector2 position;
        bool down = false;
    };

    static InputEvent Make(InputEventKind kind, std::int32_t pointerId, Vector2 position, Vector2 last);
    std::size_t SlotOf(std::int64_t fingerId);

    std::vector<Touch> touches_;  // by slot
    Vector2 mouse_;
    bool mouseSeen_ = false;
};

}  // namespace sixages
