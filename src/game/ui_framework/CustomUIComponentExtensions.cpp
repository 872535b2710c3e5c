/*
 * Turns the controls' subjects into observables: clicks pass straight through, while a toggle's
 * stream is set up anew for each subscriber.
 */
#include "game/ui_framework/CustomUIComponentExtensions.h"

#include "engine/scene/AddTo.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomToggle.h"

namespace sixages::game {

Observable<Unit> CustomUIComponentExtensions::OnClickAsObservable(CustomButton& button) {
    return button.onClick().AsObservable();
}

Observable<bool> CustomUIComponentExtensions::OnValueChangedAsObservable(CustomToggle& toggle) {
    CustomToggle* target = &toggle;
    return Observable<bool>([target](std::function<void(const bool&)> onNext) {
        // Runs before Subscribe because onNext is moved away there; a change made inside this
        // first call is therefore not delivered to this subscriber.
        onNext(target->isOn());
        return target->onValueChanged().Subscribe(std::move(onNext));
    });
}

void CustomUIComponentExtensions::BindClick(CustomButton& button, std::function<void()> action) {
    AddTo(OnClickAsObservable(button).Subscribe([action = std::move(action)](const Unit&) { action(); }),
          button);
}

}  // namespace sixages::game
