#pragma once
/// Registers the window framework's own UI controls for object templates.

namespace sixages::game {

/// "CustomSelectable", "CustomButton", "CustomToggle" and "CustomSlider" (the fields of the engine's "Selectable", plus
/// pointerEnterSelecting; the toggle also isOn, the slider minValue, maxValue, wholeNumbers and value), "CustomToggleGroup" (allowSwitchOff) and
/// "CustomGraphicRaycaster". Call once, after the engine's UI types are registered.
void RegisterUiFrameworkTypes();

}  // namespace sixages::game
