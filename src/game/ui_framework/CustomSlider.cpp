// Rounding uses the current rounding mode (to nearest, ties to even), as the slider's halves must go to the
// even neighbour. The pointer is measured in the click rectangle's own space, the one the handle's and the
// fill's anchors are fractions of, so the handle stays under the finger. The grab offset is kept as a
// fraction of that rectangle. The layouts are flipped before the visuals are placed, so the fill and the
// handle end up where the new direction puts them rather than flipped a second time.
#include "game/ui_framework/CustomSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

namespace sixages::game {
namespace {

bool AboutEqual(float a, float b) {
    // The tolerance is relative but has a floor: near 0 it is 0.000001, around 1000 it is 0.001.
    return std::abs(a - b) < 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

}  // namespace

void CustomSlider::SetMinValue(float value) {
    m_MinValue = value;
    // Clamps the current value again and reports it if it moved: a value of 1 becomes 3 when the
    // minimum rises to 3.
    Set(m_Value, true);
    UpdateVisuals();
}

void CustomSlider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
    // Needed even when the value stays, because its fraction changes: 5 in 0 to 10 sits at 0.5, in
    // 0 to 20 at 0.25. Set returns before drawing in that case.
    UpdateVisuals();
}

void CustomSlider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    // Turning whole numbers on can change the value and raise the event: 2.5 becomes 2, 3.5
    // becomes 4. Turning them off leaves it as it is.
    Set(m_Value, true);
    UpdateVisuals();
}

void CustomSlider::SetDirection(DirectionSlider direction, bool includeRectLayouts) {
    const bool wasHorizontal = Horizontal();
    const bool wasReversed = Reversed();
    // Stored before the flips, because Horizontal(), Reversed() and Axis() must now answer for the
    // new direction. Going from LeftToRight to TopToBottom does both flips: the axes are swapped,
    // then the layout is mirrored on the vertical axis.
    m_Direction = direction;
    if (includeRectLayouts) {
        RectTransform& rect = RectTransform::Of(GetSceneObject());
        if (Horizontal() != wasHorizontal) {
            FlipLayoutAxes(rect, true, true);
        }
        if (Reversed() != wasReversed) {
            FlipLayoutOnAxis(rect, Axis(), true, true);
        }
    }
    UpdateVisuals();
}

float CustomSlider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as fraction 0.
    if (AboutEqual(m_MinValue, m_MaxValue)) {
        return 0.0f;
    }
    // Also holds when the limits are swapped: with minimum 10, maximum 0 and value 4, -6 / -10
    // gives 0.6.
    return std::clamp((value() - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void CustomSlider::SetNormalizedValue(float fraction) {
    // A fraction of 0.25 in a range of 20 to 60 gives 30.
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void CustomSlider::SetFillRect(RectTransform* fill) {
    m_FillRect = Ref<RectTransform>(fill);
    UpdateVisuals();
}

void CustomSlider::SetHandleRect(RectTransform* handle) {
    m_HandleRect = Ref<RectTransform>(handle);
    UpdateVisuals();
}

bool CustomSlider::Horizontal() const {
    return m_Direction == DirectionSlider::LeftToRight || m_Direction == DirectionSlider::RightToLeft;
}

RectAxis CustomSlider::Axis() const {
    return Horizontal() ? RectAxis::Horizontal : RectAxis::Vertical;
}

bool CustomSlider::Reversed() const {
    return m_Direction == DirectionSlider::RightToLeft || m_Direction == DirectionSlider::TopToBottom;
}

float CustomSlider::StepSize() const {
    return m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * 0.1f;
}

float CustomSlider::ClampValue(float input) const {
    const float clamped =
        std::clamp(input, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    return m_WholeNumbers ? std::nearbyint(clamped) : clamped;
}

void CustomSlider::Set(float input, bool sendCallback) {
    const float next = ClampValue(input);
    // An unchanged value neither redraws nor raises the event, which also ends the loop when a
    // subscriber sets the same value again.
    if (next == m_Value) {
        return;
    }
    m_Value = next;
    // The visuals are placed before the event, so subscribers see the handle where the new value
    // puts it.
    UpdateVisuals();
    if (sendCallback) {
        m_OnValueChanged.OnNext(m_Value);
    }
}

// Moves anchors along the slider's axis only; the other axis is read and written back unchanged.
// The fill spans from the starting side to the value, and both handle anchors meet at one point.
// With t at 0.3 the fill covers 0 to 0.3, or 0.7 to 1 when reversed, with the handle at 0.7.
void CustomSlider::UpdateVisuals() {
    const float t = normalizedValue();
    const RectAxis axis = Axis();
    if (RectTransform* fill = m_FillRect.Get()) {
        Vector2 low = fill->AnchorMin();
        Vector2 high = fill->AnchorMax();
        Along(low, axis) = Reversed() ? 1.0f - t : 0.0f;
        Along(high, axis) = Reversed() ? 1.0f : t;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 low = handle->AnchorMin();
        Vector2 high = handle->AnchorMax();
        const float at = Reversed() ? 1.0f - t : t;
        Along(low, axis) = at;
        Along(high, axis) = at;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

// In Automatic mode the slider finds no neighbour along its own axis, which is what lets OnMove
// change the value instead of leaving. This is decided before the base class looks at
// automaticNavigationDirection, so a forced direction does not alter it.
Selectable* CustomSlider::FindSelectableOnLeft() const {
    return GetNavigation().mode == NavigationMode::Automatic && Horizontal()
               ? nullptr
               : CustomSelectable::FindSelectableOnLeft();
}

Selectable* CustomSlider::FindSelectableOnRight() const {
    return GetNavigation().mode == NavigationMode::Automatic && Horizontal()
               ? nullptr
               : CustomSelectable::FindSelectableOnRight();
}

Selectable* CustomSlider::FindSelectableOnUp() const {
    return GetNavigation().mode == NavigationMode::Automatic && !Horizontal()
               ? nullptr
               : CustomSelectable::FindSelectableOnUp();
}

Selectable* CustomSlider::FindSelectableOnDown() const {
    return GetNavigation().mode == NavigationMode::Automatic && !Horizontal()
               ? nullptr
               : CustomSelectable::FindSelectableOnDown();
}

bool CustomSlider::StepsAlong(MoveDirection direction, bool found) const {
    const bool along = Horizontal() ? (direction == MoveDirection::Left || direction == MoveDirection::Right)
                                    : (direction == MoveDirection::Up || direction == MoveDirection::Down);
    // In the other modes a neighbour that was found takes precedence, and the slider steps only
    // where there is none.
    return along && !found && IsActiveAndEnabled() && IsInteractable();
}

void CustomSlider::OnMove(AxisEventData& eventData) {
    const MoveDirection direction = eventData.moveDir;
    // Any direction other than the first three uses the Down search; StepsAlong then checks the
    // direction itself before allowing a step.
    Selectable* found = direction == MoveDirection::Left    ? FindSelectableOnLeft()
                        : direction == MoveDirection::Right ? FindSelectableOnRight()
                        : direction == MoveDirection::Up    ? FindSelectableOnUp()
                                                            : FindSelectableOnDown();
    if (!StepsAlong(direction, found != nullptr)) {
        CustomSelectable::OnMove(eventData);
        return;
    }
    const bool towardsLarger = direction == MoveDirection::Right || direction == MoveDirection::Up;
    // Reversing swaps the sense: Right adds a step on LeftToRight and subtracts one on
    // RightToLeft.
    const float sign = (towardsLarger != Reversed()) ? 1.0f : -1.0f;
    // The base OnMove, which raises this otherwise, is not called when the slider steps.
    OnCallNavigation().OnNext(Unit{});
    SetValue(value() + sign * StepSize());
}

void CustomSlider::OnPointerDown(PointerEventData& eventData) {
    CustomSelectable::OnPointerDown(eventData);
    if (!eventData.IsPrimaryButton() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Cleared first, so that a press beside the handle does not reuse the offset of an earlier
    // grab.
    m_Offset = 0.0f;
    const std::optional<float> pointer = PointerFraction(eventData);
    if (OnHandle(eventData) && pointer.has_value()) {
        // Grabbing the handle leaves the value alone. A handle at 0.4 pressed at 0.45 stores 0.05,
        // so dragging to 0.65 puts it at 0.6.
        m_Offset = *pointer - (Reversed() ? 1.0f - normalizedValue() : normalizedValue());
        return;
    }
    // A press off the handle moves the value straight to the pointer.
    UpdateFromPointer(eventData);
}

void CustomSlider::OnDrag(PointerEventData& eventData) {
    if (eventData.IsPrimaryButton() && IsActiveAndEnabled() && IsInteractable()) {
        UpdateFromPointer(eventData);
    }
}

void CustomSlider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Dragging starts with the first movement, without a dead distance.
    eventData.useDragThreshold = false;
}

// Prefers the handle's parent, then the fill's. A part that is unset, or whose parent has no
// RectTransform, is passed over, and the slider's own rectangle is the last resort.
RectTransform& CustomSlider::ClickRect() const {
    for (const Ref<RectTransform>& part : {m_HandleRect, m_FillRect}) {
        const Transform* parent = part.Get() != nullptr ? part->GetTransform().Parent() : nullptr;
        if (auto* container =
                parent != nullptr ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr) {
            return *container;
        }
    }
    return RectTransform::Of(GetSceneObject());
}

std::optional<float> CustomSlider::PointerFraction(const PointerEventData& eventData) const {
    const RectTransform& rect = ClickRect();
    const Rect area = rect.GetRect();
    const float length = Along(area.Size(), Axis());
    if (AboutEqual(length, 0.0f)) {
        return std::nullopt;
    }
    // Not clamped: a pointer outside gives less than 0 or more than 1. In an area starting at -100
    // with length 200, local position 50 gives 0.75.
    return (Along(rect.WorldPointToLocal(eventData.position), Axis()) - Along(area.Min(), Axis())) / length;
}

bool CustomSlider::OnHandle(const PointerEventData& eventData) const {
    const RectTransform* handle = m_HandleRect.Get();
    // A hidden handle cannot be grabbed, so a press there counts as one on the track.
    return handle != nullptr && handle->GetSceneObject().ActiveInHierarchy() &&
           handle->ContainsWorldPoint(eventData.position);
}

void CustomSlider::UpdateFromPointer(const PointerEventData& eventData) {
    const std::optional<float> pointer = PointerFraction(eventData);
    if (!pointer.has_value()) {
        return;
    }
    // Clamped only after the grab offset is removed, then mirrored for a reversed slider: 0.7
    // along the rectangle becomes 0.3 of the range.
    const float t = std::clamp(*pointer - m_Offset, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

}  // namespace sixages::game
