#include "game/actors/TouchpadViewController.h"

#include "engine/ecs/World.h"
#include "engine/ui/EventData.h"
#include "game/simulation/components/InputComponents.h"

namespace sixages::game {

TouchpadViewController::TouchpadViewController(std::shared_ptr<World> world) : _world(std::move(world)) {}

void TouchpadViewController::Initialize() {
    View->SetDragAction([this](const PointerEventData& eventData) { OnDragAction(eventData); });
    View->SetPointerDownAction([this](const PointerEventData& eventData) { OnPointerDownAction(eventData); });
    View->SetPointerUpAction([this](const PointerEventData& eventData) { OnPointerUpAction(eventData); });
}

void TouchpadViewController::OnDragAction(const PointerEventData& eventData) {
    PointerDragComponent& drag = _world->NewEntity().Get<PointerDragComponent>();
    drag.Position = eventData.position;
    drag.Delta = eventData.delta;
}

void TouchpadViewController::OnPointerDownAction(const PointerEventData& eventData) {
    if (!_active) {
        return;
    }
    _world->NewEntity().Get<PointerDownComponent>().Position = eventData.position;
}

void TouchpadViewController::OnPointerUpAction(const PointerEventData& eventData) {
    if (!_active) {
        return;
    }
    _world->NewEntity().Get<PointerUpComponent>().Position = eventData.position;
}

}  // namespace sixages::game
