// Keys and sticks are not pointers, so they walk by pretending to be one: a press at a fixed spot and a
// drag towards the direction held. That feeds the pointer remapping exactly as a finger does, so the
// walking speed, the turning, the joystick on screen and the stop on release stay in one place.
// The HUD's focus is the gate: any window over it (a pop-up, the in-game menu) takes the focus and so
// lifts the press; the direction still held walks again once the HUD has the focus back. The surface's
// object can go before the scene's controllers are disposed; a steer then has nowhere to press.
#include "game/actors/TouchpadViewController.h"

#include "engine/ecs/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/components/InputComponents.h"

namespace sixages::game {

TouchpadViewController::TouchpadViewController(std::shared_ptr<World> world) : _world(std::move(world)) {}

void TouchpadViewController::Initialize() {
    View->SetDragAction([this](const PointerEventData& eventData) { OnDragAction(eventData); });
    View->SetPointerDownAction([this](const PointerEventData& eventData) { OnPointerDownAction(eventData); });
    View->SetPointerUpAction([this](const PointerEventData& eventData) { OnPointerUpAction(eventData); });
    _disposables.Add(
        EventSystem::Main().Steered().Subscribe([this](Vector2 direction) { OnSteer(direction); }));
}

void TouchpadViewController::OnSteer(Vector2 direction) {
    _steer = direction;
    Steer();
}

void TouchpadViewController::OnHasFocus(bool) {
    Steer();
}

void TouchpadViewController::Steer() {
    PointerEventData data;
    if (!InFocus() || _steer == Vector2::Zero() || View.Get() == nullptr) {
        if (_steerAt) {
            data.position = *_steerAt;
            _steerAt.reset();
            OnPointerUpAction(data);
        }
        return;
    }
    const Vector2 origin = SteerOrigin();
    if (!_steerAt) {
        data.position = origin;
        _steerAt = origin;
        OnPointerDownAction(data);
    }
    data.position = origin + _steer * kSteerReach;
    data.delta = data.position - *_steerAt;
    _steerAt = data.position;
    OnDragAction(data);
}

Vector2 TouchpadViewController::SteerOrigin() const {
    Canvas::UpdateLayouts();
    // The surface lies flat on its canvas: bottom-left and top-right corners bound it.
    const auto corners = RectTransform::Of(View->GetSceneObject()).WorldCorners();
    const Vector2 low{corners[0].x, corners[0].y};
    const Vector2 high{corners[2].x, corners[2].y};
    constexpr float kHeightFraction = 0.2f;
    return {(low.x + high.x) * 0.5f, low.y + (high.y - low.y) * kHeightFraction};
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
