#pragma once
/// TouchpadView: the transparent surface over the game area that hands the UI's pointer-down, drag and
/// pointer-up events on to its controller.

#include <functional>
#include <utility>

#include "engine/ui/EventHandlers.h"
#include "game/ui_framework/UiView.h"

namespace sixages::game {

/// Sits on a raycast-target graphic that covers the screen, so every press in the game area lands here.
/// Until an action is set, its events go nowhere.
class TouchpadView final : public UiView,
                           public IPointerDownHandler,
                           public IDragHandler,
                           public IPointerUpHandler {
public:
    /// Receives the event system's record of one pointer event.
    using PointerAction = std::function<void(const PointerEventData&)>;

    /// Called with every drag event of a press that began on the surface.
    void SetDragAction(PointerAction action) { _dragAction = std::move(action); }
    /// Called with every press on the surface.
    void SetPointerDownAction(PointerAction action) { _pointerDownAction = std::move(action); }
    /// Called with the release of every press that began on the surface.
    void SetPointerUpAction(PointerAction action) { _pointerUpAction = std::move(action); }

    void OnPointerDown(PointerEventData& eventData) override { _pointerDownAction(eventData); }
    void OnDrag(PointerEventData& eventData) override { _dragAction(eventData); }
    void OnPointerUp(PointerEventData& eventData) override { _pointerUpAction(eventData); }

    /// Registers the type for templates as "TouchpadView".
    static void RegisterType();

private:
    PointerAction _dragAction = [](const PointerEventData&) {};
    PointerAction _pointerDownAction = [](const PointerEventData&) {};
    PointerAction _pointerUpAction = [](const PointerEventData&) {};
};

}  // namespace sixages::game
