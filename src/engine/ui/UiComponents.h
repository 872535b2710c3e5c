#pragma once
/// Registers the UI component types for object templates.

namespace sixages {
struct ComponentType;
/// Adds the fields of "Selectable" (enabled, interactable, targetGraphic, navigation, colors) to `type`, a
/// registered type whose components derive from Selectable: for controls of the game's own.
void AddSelectableFields(ComponentType& type);

/// "RectTransform" (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta); "Canvas" (sortingOrder,
/// overrideSorting, scaleMode, scaleFactor, referenceResolution, matchWidthOrHeight); "CanvasGroup" (alpha,
/// interactable, blocksRaycasts, ignoreParentGroups); "GraphicRaycaster"; "SafeAreaFitter" (margin);
/// "OrientationLayout" (landscape {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}, each optional);
/// "Image" (color, raycastTarget, shape, sprite, cornerRadius); "Text" (color, raycastTarget, text, fontSize,
/// alignment, wrap); "ScrollRect" (content and viewport as paths of RectTransforms in the template,
/// horizontal, vertical); "Selectable" and "Button" (interactable, targetGraphic, navigation {mode,
/// wrapAround, selectOnUp, selectOnDown, selectOnLeft, selectOnRight}, colors {normalColor, highlightedColor,
/// pressedColor, selectedColor, disabledColor, colorMultiplier, fadeDuration}). Every behaviour also takes
/// enabled.
void RegisterUiComponents();

}  // namespace sixages
