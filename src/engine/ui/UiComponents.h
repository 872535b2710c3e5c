#pragma once
/// Registers the UI component types for object templates.

namespace sixages {

/// "RectTransform" (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta); "Canvas" (sortingOrder,
/// overrideSorting, scaleMode, scaleFactor, referenceResolution, matchWidthOrHeight); "CanvasGroup" (alpha,
/// interactable, blocksRaycasts, ignoreParentGroups); "GraphicRaycaster"; "Image" (color, raycastTarget,
/// shape, sprite, cornerRadius); "Text" (color, raycastTarget, text, fontSize, alignment, wrap);
/// "Selectable" and "Button" (interactable, targetGraphic, navigation {mode, wrapAround, selectOnUp,
/// selectOnDown, selectOnLeft, selectOnRight}, colors {normalColor, highlightedColor, pressedColor,
/// selectedColor, disabledColor, colorMultiplier, fadeDuration}). Every behaviour also takes enabled.
void RegisterUiComponents();

}  // namespace sixages
