#pragma once
/// Button: the standard push button: a selectable that raises onClick on a primary-button click and on
/// submit.

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Selectable.h"

namespace sixages {

/// Clicks and submits do nothing while it is not running or not interactable. A submit also shows the
/// pressed look for the colours' fade duration (unscaled time), then the current state again.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Raised once per press, during the click or submit that made it.
    Subject<Unit>& OnClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    bool Press();

    Subject<Unit> onClick_;
};

}  // namespace sixages
