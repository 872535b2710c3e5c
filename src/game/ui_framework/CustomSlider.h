#pragma once
/// CustomSlider: the game's own slider, a CustomSelectable whose value is dragged along its rectangle or
/// stepped by moves along its axis.

#include <optional>

#include "engine/core/InputEvent.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "game/ui_framework/CustomSelectable.h"

namespace sixages {
class RectTransform;
}  // namespace sixages

namespace sixages::game {

/// Which way the value grows.
enum class DirectionSlider { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// The value stays within [min, max]; with whole numbers it is rounded to the nearest integer, halves to
/// the even neighbour. The fill (anchored from the start of the axis) and the handle follow the value. A
/// move along the axis steps the value when no selectable lies that way (always in Automatic mode); other
/// moves navigate. A primary press on the handle keeps the value and remembers where on the handle it
/// grabbed; a press elsewhere jumps the value to the pointer. A drag (starting at once, without the drag
/// threshold) then follows the pointer along the axis, keeping that grab offset. The pointer is measured
/// against the handle's parent rectangle, else the fill's parent, else the slider's own. Main thread only.
class CustomSlider : public CustomSelectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    bool wholeNumbers() const { return m_WholeNumbers; }
    DirectionSlider direction() const { return m_Direction; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);
    /// Sets which way the value grows. With `includeRectLayouts`, the slider's rectangle and everything
    /// below it turn with it: a change of axis swaps their layouts' axes and a change of reversal mirrors
    /// them on the axis; the slider keeps its own anchors and anchored position (see RectLayout).
    void SetDirection(DirectionSlider direction, bool includeRectLayouts = false);
    /// The value, clamped and rounded.
    float value() const { return ClampValue(m_Value); }
    /// Set(value, true).
    void SetValue(float value) { Set(value, true); }
    /// Set(value, false).
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of [min, max]; 0 when they are about equal.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    /// Raised with each notified change of the value.
    Subject<float>& onValueChanged() { return m_OnValueChanged; }
    /// The fill and handle rectangles that follow the value (either may be none).
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;
    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    bool Horizontal() const;
    bool Reversed() const;
    float StepSize() const;
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    RectAxis Axis() const;
    RectTransform& ClickRect() const;
    // The pointer's place along the axis as a fraction of the click rectangle (from its low end, not
    // reversed); none when the rectangle has no length.
    std::optional<float> PointerFraction(const PointerEventData& eventData) const;
    bool OnHandle(const PointerEventData& eventData) const;
    void UpdateFromPointer(const PointerEventData& eventData);
    bool StepsAlong(MoveDirection direction, bool found) const;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    DirectionSlider m_Direction = DirectionSlider::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    Subject<float> m_OnValueChanged;
    // Where the press grabbed the handle, from the handle's place, along the axis. [Units: click fraction]
    float m_Offset = 0.0f;
};

}  // namespace sixages::game
