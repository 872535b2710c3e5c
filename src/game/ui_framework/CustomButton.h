#pragma once
/// CustomButton: the game's push button, a CustomSelectable pressed by a primary click or a submit.

#include "engine/ui/EventHandlers.h"
#include "game/ui_framework/CustomSelectable.h"

namespace sixages::game {

/// A press does nothing while the button is not running or not interactable. A submit also shows the
/// pressed look for the colours' fade duration (unscaled time).
class CustomButton : public CustomSelectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Raised once per press.
    Subject<Unit>& onClick() { return m_OnClick; }
    /// Raises onClick when the button is running and interactable; returns whether it did.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    Subject<Unit> m_OnClick;
};

}  // namespace sixages::game
