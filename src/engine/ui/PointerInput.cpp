// The pointer half of the event system. A press remembers three objects: the one hit (raw press), the one
// that took the press (a down handler, or failing that a click handler) and the one that would be dragged.
// Passing the drag threshold ends the chance to click for good, starts the drag and, when the dragged
// object is not the pressed one, releases the press early so a button under a draggable list lets go.
// Every handler call goes through ExecuteEvents, which skips objects destroyed by an earlier handler.
#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/InputEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace sixages {
namespace {

bool IsTouch(int pointerId) {
    return pointerId != 0;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::ranges::find(chain, object) != chain.end();
}

// `object` and its ancestors, nearest first.
std::vector<Ref<SceneObject>> ChainUp(SceneObject* object) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = object; at != nullptr; at = ParentOf(*at)) {
        chain.emplace_back(at);
    }
    return chain;
}

}  // namespace

void EventSystem::ProcessPointer(const InputEvent& event) {
    // Held here too, so a handler that resets the event system cannot pull the state from under this call.
    auto& slot = pointers_[event.pointerId];
    if (slot == nullptr) {
        slot = std::make_shared<PointerEventData>();
    }
    const std::shared_ptr<PointerEventData> held = slot;
    PointerEventData& data = *held;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.delta = event.delta;
    data.selectedObject = selected_;
    const auto hits = RaycastAll(data);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{{}, nullptr, 0, data.position} : hits.front();
    // A reference, read afresh at each use: any handler may destroy what the pointer is over.
    const Ref<SceneObject> over = data.pointerCurrentRaycast.gameObject;
    switch (event.kind) {
        case InputEventKind::PointerDown:
            EnterAndExit(data, over);
            if (!data.pressed) {
                data.button = event.button;
                Press(data, over);
            }
            break;
        case InputEventKind::PointerMove:
            EnterAndExit(data, over);
            if (data.pressed) {
                Drag(data);
            }
            break;
        case InputEventKind::PointerUp:
            if (data.pressed && data.button == event.button) {
                if (data.delta != Vector2::Zero()) {
                    Drag(data);
                }
                Release(data, over);
            }
            EnterAndExit(data, IsTouch(event.pointerId) ? Ref<SceneObject>() : over);
            if (IsTouch(event.pointerId)) {
                pointers_.erase(event.pointerId);
            }
            break;
        default:
            break;
    }
}

void EventSystem::Press(PointerEventData& data, const Ref<SceneObject>& over) {
    using namespace ExecuteEvents;
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    if (SceneObject* selectable = GetEventHandler<ISelectHandler>(over.Get());
        selectable != selected_.Get()) {
        if (selectable == nullptr) {
            deselectedByPress_ = selected_;
        }
        SetSelectedGameObject(nullptr);
    }
    SceneObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over.Get(), [&](auto& h) { h.OnPointerDown(data); });
    if (pressed == nullptr) {
        pressed = GetEventHandler<IPointerClickHandler>(over.Get());
    }
    data.pointerPress = Ref<SceneObject>(pressed);
    data.rawPointerPress = over;
    data.pointerDrag = Ref<SceneObject>(GetEventHandler<IDragHandler>(over.Get()));
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                             [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    using namespace ExecuteEvents;
    const float threshold = dragThreshold_ * dragThreshold_;
    const bool pastThreshold = (data.position - data.pressPosition).SqrMagnitude() >= threshold;
    if (pastThreshold) {
        data.eligibleForClick = false;
    }
    SceneObject* dragged = data.pointerDrag.Get();
    if (dragged == nullptr) {
        return;
    }
    if (!data.dragging && (pastThreshold || !data.useDragThreshold)) {
        Execute<IBeginDragHandler>(dragged, [&](auto& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    if (data.pointerPress != data.pointerDrag) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(data); });
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, const Ref<SceneObject>& over) {
    using namespace ExecuteEvents;
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(data); });
    SceneObject* pressed = data.pointerPress.Get();
    if (pressed != nullptr && data.eligibleForClick &&
        GetEventHandler<IPointerClickHandler>(over.Get()) == pressed) {
        Execute<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(data); });
    }
    data.pressed = false;
    data.eligibleForClick = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = {};
}

void EventSystem::EnterAndExit(PointerEventData& data, const Ref<SceneObject>& over) {
    using namespace ExecuteEvents;
    const std::vector<Ref<SceneObject>> now = ChainUp(over.Get());
    const std::vector<Ref<SceneObject>> before = std::exchange(data.hovered, now);
    data.pointerEnter = over;
    for (const auto& object : before) {
        if (!Contains(now, object)) {
            Execute<IPointerExitHandler>(object.Get(), [&](auto& h) { h.OnPointerExit(data); });
        }
    }
    for (const auto& object : now) {
        if (!Contains(before, object)) {
            Execute<IPointerEnterHandler>(object.Get(), [&](auto& h) { h.OnPointerEnter(data); });
        }
    }
}

}  // namespace sixages
