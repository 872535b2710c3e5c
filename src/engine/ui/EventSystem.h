#pragma once
/// EventSystem: turns the engine's input events into UI events: pointer down, up, click, enter, exit and
/// drags on what the raycasters hit, and move, submit and cancel on the current selection; it tells
/// gameplay which pointers the UI has claimed.

#include <map>
#include <memory>
#include <vector>

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"

namespace sixages {

struct InputEvent;
class SceneObject;

/// One per process (Main). Pointer events are raycast against every running GraphicRaycaster, topmost hit
/// first; each pointer id keeps its own press, drag and hover state, and a touch (pointer id other than 0)
/// forgets it when it lifts. A press is taken by the nearest pointer-down handler at or above the hit
/// object; releasing over the same object clicks unless the pointer moved past the drag threshold, which
/// instead starts a drag of the nearest drag handler. A press beside every control deselects; the next
/// move, with nothing selected, selects again what it deselected (when that can still be selected) instead
/// of moving, so the arrows bring the highlight back. Main thread only.
class EventSystem {
public:
    /// The event system the frame's input phase feeds.
    static EventSystem& Main();

    /// Handles one input event; canvases are laid out first, so hits match what was drawn last.
    void Process(const InputEvent& event);
    /// Whether the UI claims the pointer: it is over a raycast target, or a press it holds began over one.
    /// Gameplay leaves such pointers alone.
    bool IsPointerOverUi(int pointerId) const;

    /// The selected object; null when none (or destroyed).
    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    /// Deselects the current object and selects `selected` (null: none), calling their deselect and select
    /// handlers; nothing when it is already selected or when called from inside a select or deselect handler.
    void SetSelectedGameObject(SceneObject* selected);
    /// Whether a SetSelectedGameObject is under way.
    bool AlreadySelecting() const { return selecting_; }

    /// Distance a press must move before it drags (and can no longer click). [Units: pixels] [Limit: >= 0]
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// Raised for every Cancel event, after the selection's cancel handlers (whether or not anything is
    /// selected): where a screen learns that the player asked to go back.
    Subject<Unit>& Cancelled() { return cancelled_; }
    /// Raised for every Steer event with the walking direction now held (zero on release); the UI itself
    /// ignores it, so gameplay takes it whatever is selected.
    Subject<Vector2>& Steered() { return steered_; }
    /// Raised when the window or page goes out of sight (minimised, another tab or app in front, the
    /// phone's home screen): where play pauses.
    Subject<Unit>& Hidden() { return hidden_; }

    /// Every hit at `eventData.position`, topmost first.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;
    /// Forgets every pointer and the selection, without calling handlers (scene changes, tests).
    void Reset();

private:
    void ProcessPointer(const InputEvent& event);
    void Press(PointerEventData& data, const Ref<SceneObject>& over);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, const Ref<SceneObject>& over);
    void EnterAndExit(PointerEventData& data, const Ref<SceneObject>& over);
    void Navigate(const InputEvent& event);
    // Selects again what a press beside every control deselected, when it can still take the selection.
    bool ReselectAfterPress();

    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    Ref<SceneObject> selected_;
    // What a press beside every control took the selection from, for the next move to give it back.
    Ref<SceneObject> deselectedByPress_;
    bool selecting_ = false;
    Subject<Unit> cancelled_;
    Subject<Vector2> steered_;
    Subject<Unit> hidden_;
    float dragThreshold_ = 10.0f;
};

}  // namespace sixages
