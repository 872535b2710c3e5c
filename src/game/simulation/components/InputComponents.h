#pragma once
/// Pointer event components: one-frame components on the event entities the touch pad creates.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/simulation/EventComponents.h"

namespace sixages::game {

/// The pointer was pressed. One-frame.
struct PointerDownComponent {
    /// Screen position of the pointer. [Units: pixels, origin bottom-left]
    Vector2 Position;
    /// Declared; never set.
    Vector2 ScreenPosition;
};

/// The pointer was dragged. One-frame.
struct PointerDragComponent {
    /// Screen position of the pointer. [Units: pixels, origin bottom-left]
    Vector2 Position;
    /// Movement since the previous pointer event. [Units: pixels]
    Vector2 Delta;
    /// Declared; never set.
    Vector3 WorldPosition;
};

/// The pointer was released. One-frame.
struct PointerUpComponent : IEventRemoveComponent {
    /// Screen position of the pointer. [Units: pixels, origin bottom-left]
    Vector2 Position;
};

}  // namespace sixages::game
