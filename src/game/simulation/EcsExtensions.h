#pragma once
/// Game-wide SystemGroup declarations.

namespace sixages {
class SystemGroup;
}

namespace sixages::game {

/// Extensions of the SystemGroup for the game.
struct EcsExtensions {
    /// Appends the removal steps of the four one-frame components, in this order: TimerTickEventComponent,
    /// PointerUpComponent, PointerDragComponent, PointerDownComponent.
    static void DeclareOneFrameEvents(SystemGroup& systems);
};

}  // namespace sixages::game
