#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/EventData.h"

namespace sixages {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.IsPrimaryButton()) {
        Press();
    }
}

void Button::OnSubmit(BaseEventData&) {
    if (Press() && IsActiveAndEnabled() && IsInteractable()) {
        DoStateTransition(SelectionState::Pressed, false);
        submitLookLeft_ = Colors().fadeDuration;
    }
}

void Button::Update() {
    Selectable::Update();
    if (submitLookLeft_ < 0.0f) {
        return;
    }
    submitLookLeft_ -= Time::UnscaledDeltaTime();
    if (submitLookLeft_ < 0.0f) {
        DoStateTransition(CurrentSelectionState(), false);
    }
}

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    onClick_.OnNext(Unit{});
    return true;
}

}  // namespace sixages
