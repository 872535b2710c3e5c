// Selection changes are guarded against re-entry: a select or deselect handler that selects something else
// would otherwise interleave two changes and leave the handlers' view of the selection inconsistent.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"

namespace sixages {
namespace {

// Marks a selection change as running for as long as the guard lives. The destructor clears the
// flag on every way out of the scope, an exception from a handler included. Copying is deleted
// because a copy's destructor would clear the flag while the change is still going on.
class SelectingGuard {
public:
    explicit SelectingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~SelectingGuard() { flag_ = false; }
    SelectingGuard(const SelectingGuard&) = delete;
    SelectingGuard& operator=(const SelectingGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

EventSystem& EventSystem::Main() {
    static EventSystem system;
    return system;
}

void EventSystem::Process(const InputEvent& event) {
    // Comes before the dispatch so that handlers and raycasts work with rectangles that match the
    // current screen size and hierarchy.
    Canvas::UpdateLayouts();
    switch (event.kind) {
        case InputEventKind::PointerDown:
        case InputEventKind::PointerMove:
        case InputEventKind::PointerUp:
            ProcessPointer(event);
            break;
        case InputEventKind::Move:
        case InputEventKind::Submit:
        case InputEventKind::Cancel:
            Navigate(event);
            break;
        case InputEventKind::Steer:
            steered_.OnNext(event.position);
            break;
        case InputEventKind::Hidden:
            hidden_.OnNext(Unit{});
            break;
        case InputEventKind::DebugToggle:
            break;
    }
}

// A pointer with no entry counts as not over the UI. A held press that began on a graphic keeps
// the answer true after the pointer slides off it, until the press ends.
bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return false;
    }
    const PointerEventData& data = *it->second;
    return data.pointerCurrentRaycast.gameObject != nullptr ||
           (data.pressed && data.pointerPressRaycast.gameObject != nullptr);
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    // A call made from inside a select or deselect handler is dropped, not queued, so the outer
    // change wins.
    if (selecting_ || selected == selected_.Get()) {
        return;
    }
    const SelectingGuard guard(selecting_);
    // The deselect handler sees the old object both here and in selected_; both are switched
    // before the select handler runs.
    BaseEventData data{selected_};
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = Ref<SceneObject>(selected);
    data.selectedObject = selected_;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    // Iterates over a copy, so a change to the list of raycasters during the loop cannot
    // invalidate it.
    const std::vector<GraphicRaycaster*> raycasters = GraphicRaycaster::Enabled();
    for (GraphicRaycaster* raycaster : raycasters) {
        raycaster->Raycast(eventData, results);
    }
    // Highest depth first; equal depths keep the order they were found in, so depths 2, 5, 2
    // become 5, first 2, second 2.
    std::ranges::stable_sort(results, std::ranges::greater{}, &RaycastResult::depth);
    return results;
}

// Drops the state silently: no deselect, exit or up handler is called.
void EventSystem::Reset() {
    pointers_.clear();
    selected_ = {};
    deselectedByPress_ = {};
    selecting_ = false;
}

bool EventSystem::ReselectAfterPress() {
    // Emptied before the checks, so a remembered object gets one attempt even when it turns out to
    // be unusable.
    SceneObject* previous = std::exchange(deselectedByPress_, {}).Get();
    const auto* selectable = previous != nullptr ? previous->GetComponent<Selectable>() : nullptr;
    if (selectable == nullptr || !selectable->IsActiveAndEnabled() || !selectable->IsInteractable()) {
        return false;
    }
    SetSelectedGameObject(previous);
    return true;
}

void EventSystem::Navigate(const InputEvent& event) {
    SceneObject* target = selected_.Get();
    if (event.kind == InputEventKind::Move) {
        // The step that brings the selection back is used up by doing so and sends no OnMove.
        // Direction None is tested first, so it leaves the remembered object in place.
        if (target == nullptr && event.direction != MoveDirection::None && ReselectAfterPress()) {
            return;
        }
        AxisEventData data;
        data.selectedObject = selected_;
        data.moveDir = event.direction;
        data.moveVector = DirectionVector(event.direction);
        if (event.direction != MoveDirection::None) {
            ExecuteEvents::Execute<IMoveHandler>(target, [&](IMoveHandler& h) { h.OnMove(data); });
        }
        return;
    }
    BaseEventData data{selected_};
    if (event.kind == InputEventKind::Submit) {
        ExecuteEvents::Execute<ISubmitHandler>(target, [&](ISubmitHandler& h) { h.OnSubmit(data); });
    } else {
        ExecuteEvents::Execute<ICancelHandler>(target, [&](ICancelHandler& h) { h.OnCancel(data); });
        // Raised after the selected object's handler has run, whatever that handler did.
        cancelled_.OnNext(Unit{});
    }
}

}  // namespace sixages
