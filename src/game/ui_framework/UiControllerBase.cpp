// Back pops the state that was current and pops the one below as well, then pushes it again through
// SetState, so that it is current and still on the stack for the next back.
#include "game/ui_framework/UiControllerBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui_framework/IUiView.h"

namespace sixages::game {
namespace {

// Only the focused window's controls can take the selection: the controls of a window left visible behind
// a pop-up are out of the arrows' and the gamepad's reach, so focus stays inside the pop-up.
void KeepSelectionToFocus(IUiView& view, bool inFocus) {
    auto* component = dynamic_cast<Component*>(&view);
    if (component == nullptr) {
        return;
    }
    SceneObject& object = component->GetSceneObject();
    CanvasGroup* group = object.GetComponent<CanvasGroup>();
    (group != nullptr ? *group : object.AddComponent<CanvasGroup>()).SetInteractable(inFocus);
}

}  // namespace

void UiControllerBase::SetState(const UiControllerState& state) {
    _currentState = state;
    _states.push_back(state);
}

void UiControllerBase::ProcessStateOrder() {
    if (_currentState && _currentState->IsActive) {
        SetOrder(_currentState->Order);
    }
}

void UiControllerBase::ProcessState() {
    if (!_currentState) {
        return;
    }
    if (_isActive != _currentState->IsActive) {
        _isActive = _currentState->IsActive;
        if (_isActive) {
            Show();
        } else {
            Hide();
        }
    }
    if (_inFocus != _currentState->InFocus) {
        _inFocus = _currentState->InFocus;
        KeepSelectionToFocus(GetView(), _inFocus);
        OnHasFocus(_inFocus);
    }
}

void UiControllerBase::Back() {
    if (!_states.empty()) {
        _states.pop_back();
    }
    if (_states.empty()) {
        _currentState = _defaultState;
        return;
    }
    const UiControllerState previous = _states.back();
    _states.pop_back();
    SetState(previous);
}

std::vector<IUiElement*> UiControllerBase::GetUiElements() const {
    return GetView().GetUiElements();
}

void UiControllerBase::Show() {
    GetView().Show();
    OnShow();
}

void UiControllerBase::Hide() {
    GetView().Hide();
    OnHide();
}

void UiControllerBase::SetOrder(int order) {
    GetView().SetOrder(order);
}

}  // namespace sixages::game
