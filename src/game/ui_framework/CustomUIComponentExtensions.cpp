#include "game/ui_framework/CustomUIComponentExtensions.h"

#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomToggle.h"

namespace sixages::game {

Observable<Unit> CustomUIComponentExtensions::OnClickAsObservable(CustomButton& button) {
    return button.onClick().AsObservable();
}

Observable<bool> CustomUIComponentExtensions::OnValueChangedAsObservable(CustomToggle& toggle) {
    CustomToggle* target = &toggle;
    return Observable<bool>([target](std::function<void(const bool&)> onNext) {
        onNext(target->isOn());
        return target->onValueChanged().Subscribe(std::move(onNext));
    });
}

}  // namespace sixages::game
