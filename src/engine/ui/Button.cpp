/*
 * Clicks and submits share Press, which raises the event only while the button is usable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventData.h"

namespace sixages {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.IsPrimaryButton()) {
        Press();
    }
}

void Button::OnSubmit(BaseEventData&) {
    // Checked again after Press, since a subscriber may have disabled the button.
    if (Press() && IsActiveAndEnabled() && IsInteractable()) {
        ShowPressedBriefly();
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
