#pragma once
/// EventHandlers: the interfaces that behaviours implement to receive UI events from the event system.

namespace sixages {

struct AxisEventData;
struct BaseEventData;
struct PointerEventData;

/// The pointer came over the object or a descendant of it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    /// Called once per entry.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

/// The pointer left the object and its descendants.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    /// Called once per exit.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

/// A press went down over the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// Called on the nearest object at or above the one hit that has this handler.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// The press the object took was released, wherever the pointer is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Called on the object that took the press.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// A press went down and came up over the object without moving past the drag threshold.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Called once per click.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// A press went down over an object that can be dragged; the handler may start drags at once.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    /// Called right after the pointer-down; may set `useDragThreshold` false.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

/// A drag of the object started.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    /// Called once per drag, before its first OnDrag.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// The pointer moved while dragging the object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Called on each move of a drag.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// A drag of the object ended with the release.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// Called once per drag, after its last OnDrag.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// The object became the selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    /// Called when the event system selects the object.
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

/// The object stopped being the selection.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    /// Called when the event system selects something else or nothing.
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

/// A navigation step arrived while the object is selected.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    /// Called on the selected object.
    virtual void OnMove(AxisEventData& eventData) = 0;
};

/// Submit arrived while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    /// Called on the selected object.
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

/// Cancel arrived while the object is selected.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    /// Called on the selected object.
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace sixages
