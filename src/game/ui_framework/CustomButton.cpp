/*
 * Routes clicks and submits through one guarded press that raises the click event.
 */
#include "game/ui_framework/CustomButton.h"

#include "engine/ui/EventData.h"

namespace sixages::game {

bool CustomButton::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    m_OnClick.OnNext(Unit{});
    return true;
}

void CustomButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.IsPrimaryButton()) {
        Press();
    }
}

void CustomButton::OnSubmit(BaseEventData&) {
    // Checked again after the press, because a click subscriber may have disabled the button.
    if (Press() && IsActiveAndEnabled() && IsInteractable()) {
        ShowPressedBriefly();
    }
}

}  // namespace sixages::game
