// The state is recomputed from four facts (interactable, pressed, selected, hovered) whenever one of them
// changes; canvas groups can change interactability without telling anyone, so Update compares it with
// what the last transition saw. Tints fade in unscaled time so that a paused game's menus still respond.
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace sixages {

// Each event handler records one fact in a flag and calls EvaluateAndTransition, which turns the
// flags into a single state; DoStateTransition picks that state's colour and FadeTint either sets
// it or starts a fade that Update carries on. The selection itself belongs to the EventSystem:
// Select and SetInteractable ask it for a change, and hasSelection_ follows through OnSelect and
// OnDeselect. OnEnable rebuilds the flags' starting point and OnDisable clears them, so no state
// survives a spell of not running.
void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable && EventSystem::Main().CurrentSelectedGameObject() == &GetSceneObject()) {
        EventSystem::Main().SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(GetSceneObject()).interactable;
}

void Selectable::SetColors(ColorBlock colors) {
    colors_ = colors;
    // Instant, so new colours show at once and a fade towards an old colour is cancelled.
    DoStateTransition(CurrentSelectionState(), true);
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* set = targetGraphic_.Get()) {
        return set;
    }
    return GetSceneObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    targetGraphic_ = std::move(graphic);
}

SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // A primary press normally selects the control too, so both flags hold during it; testing
    // Selected first would hide the pressed colour.
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem::Main().SetSelectedGameObject(&GetSceneObject());
}

const std::vector<Selectable*>& Selectable::AllSelectables() {
    return ActiveList<Selectable>::Items();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!eventData.IsPrimaryButton()) {
        return;
    }
    if (IsInteractable() && navigation_.mode != NavigationMode::None) {
        Select();
    }
    // Recorded even on a control that is not interactable: Disabled outranks it, but the pressed
    // look appears if the control becomes interactable while still held.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (!eventData.IsPrimaryButton()) {
        return;
    }
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            Navigate(FindSelectableOnLeft());
            break;
        case MoveDirection::Right:
            Navigate(FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(FindSelectableOnUp());
            break;
        case MoveDirection::Down:
            Navigate(FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnEnable() {
    ActiveList<Selectable>::Add(this);
    // OnDisable cleared the flag, and this object may already be the current selection, so it is
    // read back instead of waiting for OnSelect.
    hasSelection_ = EventSystem::Main().CurrentSelectedGameObject() == &GetSceneObject();
    wasInteractable_ = IsInteractable();
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    ActiveList<Selectable>::Remove(this);
    // The matching up, exit or deselect event may not arrive while disabled; a flag left set would
    // show a stale look on the next enable.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    FadeTint(Color::White(), true);
}

void Selectable::Update() {
    // EvaluateAndTransition stores the new value in wasInteractable_, so each change starts one
    // transition, not one per frame.
    if (IsInteractable() != wasInteractable_) {
        EvaluateAndTransition();
    }
    if (pressedLookLeft_ >= 0.0f) {
        pressedLookLeft_ -= Time::UnscaledDeltaTime();
        // With a fade duration of 0 the countdown starts at 0, which still passes the test above,
        // so the pressed look ends on the first update with a positive delta.
        if (pressedLookLeft_ < 0.0f) {
            DoStateTransition(CurrentSelectionState(), false);
        }
    }
    Graphic* graphic = TargetGraphic();
    if (!fading_ || graphic == nullptr) {
        return;
    }
    fadeElapsed_ += Time::UnscaledDeltaTime();
    // FadeTint sets fading_ only for a positive duration. With 0.2 s and 0.05 s elapsed, t is
    // 0.25; once t reaches 1 the exact end colour is set, whatever the overshoot.
    const float t = fadeElapsed_ / colors_.fadeDuration;
    fading_ = t < 1.0f;
    graphic->SetTint(fading_ ? Color::Lerp(fadeFrom_, fadeTo_, t) : fadeTo_);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Color color = colors_.normalColor;
    switch (state) {
        case SelectionState::Highlighted:
            color = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            color = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            color = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            color = colors_.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    FadeTint(color * colors_.colorMultiplier, instant);
}

void Selectable::Navigate(Selectable* target) {
    // An explicit navigation target may be inactive; the selection then stays where it is.
    if (target != nullptr && target->IsActiveAndEnabled()) {
        target->Select();
    }
}

void Selectable::ShowPressedBriefly() {
    DoStateTransition(SelectionState::Pressed, false);
    // The countdown equals the fade-in time, so the fade back starts about when the pressed colour
    // is reached.
    pressedLookLeft_ = colors_.fadeDuration;
}

void Selectable::EvaluateAndTransition() {
    wasInteractable_ = IsInteractable();
    // A control that is not running keeps the white tint OnDisable gave it; OnEnable works out its
    // state afresh.
    if (IsActiveAndEnabled()) {
        DoStateTransition(CurrentSelectionState(), false);
    }
}

void Selectable::FadeTint(Color to, bool instant) {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) {
        return;
    }
    // Written for instant changes too: a fade left running would let Update overwrite the tint set
    // here.
    fading_ = !instant && colors_.fadeDuration > 0.0f;
    if (!fading_) {
        graphic->SetTint(to);
        return;
    }
    // Starting from the tint now shown, not from the previous state's colour, keeps an interrupted
    // fade from jumping.
    fadeFrom_ = graphic->Tint();
    fadeTo_ = to;
    fadeElapsed_ = 0.0f;
}

}  // namespace sixages
