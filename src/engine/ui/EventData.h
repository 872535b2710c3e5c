#pragma once
/// EventData: what the event system hands to UI event handlers: pointer events, navigation moves, the
/// plain events (select, submit, cancel) and the raycast hits behind them.

#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace sixages {

class GraphicRaycaster;

/// One graphic under a pointer.
struct RaycastResult {
    /// The object of the graphic hit; none when nothing was hit.
    Ref<SceneObject> gameObject;
    /// The raycaster that found it.
    GraphicRaycaster* module = nullptr;
    /// Place of the graphic in the draw order over all canvases; higher is nearer the viewer. [Range: >= 0]
    int depth = 0;
    /// The pointer position the raycast was made at. [Units: screen pixels]
    Vector2 screenPosition;
};

/// What every event carries.
struct BaseEventData {
    /// The event system's selection when the event was sent.
    Ref<SceneObject> selectedObject;
};

/// The state of one pointer (the mouse or a finger), as its handlers see it.
struct PointerEventData : BaseEventData {
    /// 0 for the mouse, 1 + finger index for touches.
    int pointerId = 0;
    /// Where the pointer is. [Units: screen pixels, origin bottom-left]
    Vector2 position;
    /// Movement since its previous event. [Units: pixels]
    Vector2 delta;
    /// Where the current press went down. [Units: screen pixels]
    Vector2 pressPosition;
    /// Mouse button of the current press (0 = primary); 0 for touches.
    int button = 0;
    /// What the pointer is over now.
    RaycastResult pointerCurrentRaycast;
    /// What it was over when the current press went down.
    RaycastResult pointerPressRaycast;
    /// The object that got the pointer's last enter.
    Ref<SceneObject> pointerEnter;
    /// The object that took the press (its down handler, or its click handler when it has no down handler).
    Ref<SceneObject> pointerPress;
    /// The object hit when the press went down, whether it handles anything or not.
    Ref<SceneObject> rawPointerPress;
    /// The object that takes the drag of the current press.
    Ref<SceneObject> pointerDrag;
    /// The objects the pointer is inside, the one hit first and then its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    /// Whether releasing now would click; a move past the drag threshold ends it.
    bool eligibleForClick = false;
    /// Whether a drag is in progress.
    bool dragging = false;
    /// Whether the drag starts only past the drag threshold; a potential-drag handler may turn it off.
    bool useDragThreshold = true;
    /// Whether a press is held.
    bool pressed = false;

    /// Whether the press is with the primary button (or a finger).
    bool IsPrimaryButton() const { return button == 0; }
};

/// A navigation step.
struct AxisEventData : BaseEventData {
    /// Which way.
    MoveDirection moveDir = MoveDirection::None;
    /// The same as a unit vector (right is +X, up is +Y).
    Vector2 moveVector;
};

}  // namespace sixages
