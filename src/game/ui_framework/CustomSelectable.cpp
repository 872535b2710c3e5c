// onEnable fires only on the first normal state after a disabled one: a control that merely loses hover or
// selection has not been "enabled" again, and firing then would make the event meaningless. The default
// engine tints barely differ between normal and selected, which is invisible on a gamepad or keyboard, so a
// control that keeps them gets a strong selected tint instead; one given its own tints keeps them.
#include "game/ui_framework/CustomSelectable.h"

#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"

namespace sixages::game {
namespace {

// Reads the mode as a set of axis bits. Explicit is ruled out first, so its numeric value cannot
// be mistaken for an axis.
bool HasAxis(NavigationMode mode, NavigationMode axis) {
    return mode != NavigationMode::Explicit && (static_cast<int>(mode) & static_cast<int>(axis)) != 0;
}

// Compares every field exactly, so a single changed one, even the fade duration, marks the tints
// as the control's own.
bool SameTints(const ColorBlock& a, const ColorBlock& b) {
    return a.normalColor == b.normalColor && a.highlightedColor == b.highlightedColor &&
           a.pressedColor == b.pressedColor && a.selectedColor == b.selectedColor &&
           a.disabledColor == b.disabledColor && a.colorMultiplier == b.colorMultiplier &&
           a.fadeDuration == b.fadeDuration;
}

}  // namespace

Subject<CustomSelectable*>& CustomSelectable::OnChangeSelect() {
    static Subject<CustomSelectable*> subject;
    return subject;
}

Subject<Unit>& CustomSelectable::OnCallNavigation() {
    static Subject<Unit> subject;
    return subject;
}

ColorBlock CustomSelectable::HighlightColors() {
    // Starts from the engine's defaults, so the normal and disabled tints, the multiplier and the
    // fade stay as they were.
    ColorBlock colors;
    colors.highlightedColor = {1.0f, 0.93f, 0.7f, 1.0f};
    colors.selectedColor = {1.0f, 0.78f, 0.2f, 1.0f};
    colors.pressedColor = {0.85f, 0.6f, 0.1f, 1.0f};
    return colors;
}

void CustomSelectable::SelectAndRaise() {
    EventSystem::Main().SetSelectedGameObject(&GetSceneObject());
    BaseEventData data{Ref<SceneObject>(EventSystem::Main().CurrentSelectedGameObject())};
    // OnSelect applies its own check, so a control whose interactable flag is off raises nothing
    // here, although the event system was still asked to select it.
    OnSelect(data);
}

Selectable* CustomSelectable::FindSelectableOnUp() const {
    return FindOn(Direction::Up, GetNavigation().selectOnUp, NavigationMode::Vertical, Vector3::Up());
}

Selectable* CustomSelectable::FindSelectableOnDown() const {
    return FindOn(Direction::Down, GetNavigation().selectOnDown, NavigationMode::Vertical, Vector3::Down());
}

Selectable* CustomSelectable::FindSelectableOnLeft() const {
    return FindOn(Direction::Left, GetNavigation().selectOnLeft, NavigationMode::Horizontal, Vector3::Left());
}

Selectable* CustomSelectable::FindSelectableOnRight() const {
    return FindOn(Direction::Right, GetNavigation().selectOnRight, NavigationMode::Horizontal,
                  Vector3::Right());
}

// The geometric search wins over an explicit target when the direction is forced or the mode
// covers the axis. The direction turns with the control: on one rotated by 180 degrees about the
// view axis, Up searches down the screen.
Selectable* CustomSelectable::FindOn(Direction flag, const Ref<Selectable>& target, NavigationMode axis,
                                     Vector3 direction) const {
    const Navigation& navigation = GetNavigation();
    if (HasFlag(automaticNavigationDirection, flag) || HasAxis(navigation.mode, axis)) {
        return FindSelectable(GetTransform().Rotation() * direction);
    }
    if (navigation.mode == NavigationMode::Explicit) {
        Selectable* explicitTarget = target.Get();
        // There is no fallback to the geometric search: an explicit target that cannot be used
        // ends the move.
        return explicitTarget != nullptr && explicitTarget->IsInteractable() ? explicitTarget : nullptr;
    }
    return nullptr;
}

void CustomSelectable::OnSelect(BaseEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    // The base runs first, so subscribers find the selection already handled; the control's own
    // event precedes the process-wide one.
    Selectable::OnSelect(eventData);
    m_OnSelect.OnNext(Unit{});
    OnChangeSelect().OnNext(this);
}

// Has no interactable check, unlike OnSelect, so a control switched off while selected still
// reports losing the selection.
void CustomSelectable::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    m_OnDeselect.OnNext(Unit{});
}

void CustomSelectable::OnPointerEnter(PointerEventData& eventData) {
    if (pointerEnterSelecting && IsInteractable() && IsActiveAndEnabled()) {
        // Selecting replaces the engine's hover handling instead of adding to it; the enter event
        // follows either way.
        Select();
    } else {
        Selectable::OnPointerEnter(eventData);
    }
    m_OnEnter.OnNext(Unit{});
}

void CustomSelectable::OnPointerExit(PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    m_OnExit.OnNext(Unit{});
}

void CustomSelectable::OnMove(AxisEventData& eventData) {
    OnCallNavigation().OnNext(Unit{});
    Selectable::OnMove(eventData);
}

void CustomSelectable::Awake() {
    // A control deliberately given exactly the engine's tints cannot be told from an untouched one
    // and is highlighted too. Tints set after waking are not examined.
    if (SameTints(Colors(), ColorBlock{})) {
        SetColors(HighlightColors());
    }
}

void CustomSelectable::DoStateTransition(SelectionState state, bool instant) {
    Selectable::DoStateTransition(state, instant);
    // The flag starts true, so the first normal state raises nothing. Disabled, Highlighted,
    // Normal raises onEnable at the last step; Normal, Selected, Normal does not raise it. Each
    // transition to Disabled raises onDisable, even a repeated one.
    if (state == SelectionState::Disabled) {
        _cacheInteracted = false;
        m_OnDisable.OnNext(Unit{});
    } else if (state == SelectionState::Normal && !_cacheInteracted) {
        _cacheInteracted = true;
        m_OnEnable.OnNext(Unit{});
    }
}

}  // namespace sixages::game
