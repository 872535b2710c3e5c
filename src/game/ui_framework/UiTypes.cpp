/*
 * Ties the names used in object templates to the framework's component types and the setters of
 * their fields. The selectable controls go through one helper, which adds the shared fields and
 * hands back the builder so that a control can chain its own; the group and the raycaster are
 * registered directly, without those fields.
 */
#include "game/ui_framework/UiTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomGraphicRaycaster.h"
#include "game/ui_framework/CustomSlider.h"
#include "game/ui_framework/CustomToggle.h"

namespace sixages::game {
namespace {

// T must derive from CustomSelectable, since the helper binds a member of that class.
template <class T>
ComponentTypeBuilder<T> RegisterControl(const char* name) {
    auto builder = ComponentRegistry::Main().Register<T>(name);
    AddSelectableFields(builder.Type());
    builder.Field("pointerEnterSelecting", &CustomSelectable::pointerEnterSelecting);
    return builder;
}

}  // namespace

void RegisterUiFrameworkTypes() {
    RegisterControl<CustomSelectable>("CustomSelectable");
    RegisterControl<CustomButton>("CustomButton");
    RegisterControl<CustomToggle>("CustomToggle").Field("isOn", &CustomToggle::SetIsOnWithoutNotify);
    // Each slider field is bound to a setter, so template values pass through the slider's own
    // code.
    RegisterControl<CustomSlider>("CustomSlider")
        .Field("minValue", &CustomSlider::SetMinValue)
        .Field("maxValue", &CustomSlider::SetMaxValue)
        .Field("wholeNumbers", &CustomSlider::SetWholeNumbers)
        .Field("value", &CustomSlider::SetValueWithoutNotify);
    ComponentRegistry::Main()
        .Register<CustomToggleGroup>("CustomToggleGroup")
        .Field("enabled", &Behaviour::SetEnabled)
        .Field("allowSwitchOff", &CustomToggleGroup::SetAllowSwitchOff);
    ComponentRegistry::Main().Register<CustomGraphicRaycaster>("CustomGraphicRaycaster");
}

}  // namespace sixages::game
