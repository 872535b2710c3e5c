#pragma once
/// Selectable: the base of the UI controls that can be selected, pressed and navigated between: the
/// interactable flag, navigation (modes, explicit targets, wrap-around), colour-tint transitions through
/// the selection states, and the process-wide list of running selectables.

#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"

namespace sixages {

class Graphic;

/// The look a selectable is in.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Pressing a selectable with the primary button selects it (unless its navigation is None); a move
/// selects the selectable its navigation finds that way. It is interactable while its own flag and every
/// canvas group above it allow. Its target graphic (the first graphic on its object unless set) takes the
/// tint of its state. Derive to change any handler or the find operations.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    /// Its own interactable flag; turning it off also drops the selection from it.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Whether it can be used now: its own flag and every canvas group above it allow it.
    bool IsInteractable() const;
    /// Navigation settings.
    const Navigation& GetNavigation() const { return navigation_; }
    void SetNavigation(Navigation navigation) { navigation_ = std::move(navigation); }
    /// Tints per state.
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(ColorBlock colors);
    /// The graphic it tints: the one set, else the first graphic on its object; null when none.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    /// The state it is in, from interactability, press, selection and hover, in that priority.
    SelectionState CurrentSelectionState() const;
    /// Makes it the event system's selection.
    void Select();

    /// The selectable a move left goes to: the explicit target in Explicit mode, the geometric search along
    /// the control's rotated left when the mode has the Horizontal axis, else none.
    virtual Selectable* FindSelectableOnLeft() const;
    /// As FindSelectableOnLeft, to the right.
    virtual Selectable* FindSelectableOnRight() const;
    /// As FindSelectableOnLeft, upwards (the Vertical axis).
    virtual Selectable* FindSelectableOnUp() const;
    /// As FindSelectableOnLeft, downwards (the Vertical axis).
    virtual Selectable* FindSelectableOnDown() const;
    /// The running, interactable selectable (navigation not None) that lies most directly and nearest along
    /// the world `direction` from the edge of this one's rectangle; with wrap-around in Horizontal or
    /// Vertical mode and nothing ahead, the one furthest behind. Ties go to the earlier in AllSelectables.
    Selectable* FindSelectable(Vector3 direction) const;
    /// The running, interactable selectable (navigation not None) whose rectangle's centre is nearest to
    /// this one's, in world space, whatever the direction; ties go to the later in AllSelectables; null when
    /// there is none.
    Selectable* FindSelectableClosest() const;
    /// Every running selectable, in the order they started running.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Picks up interactability changes from canvas groups and advances the tint fade; an override calls it.
    void Update() override;
    /// Shows `state`: fades the target graphic's tint to the state's colour, or sets it when `instant`.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Selects `target` when it runs; nothing for null.
    void Navigate(Selectable* target);
    /// Shows the pressed look for the colours' fade duration (unscaled time), then the current state again:
    /// what a submit shows on a control that has no press to hold.
    void ShowPressedBriefly();

private:
    Selectable* FindAlong(const Ref<Selectable>& target, NavigationMode axis, Vector3 direction) const;
    void EvaluateAndTransition();
    void FadeTint(Color to, bool instant);

    bool interactable_ = true;
    Navigation navigation_;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool wasInteractable_ = true;
    Color fadeFrom_;
    Color fadeTo_;
    float fadeElapsed_ = 0.0f;
    bool fading_ = false;
    // Seconds left of a brief pressed look; negative when none is showing.
    float pressedLookLeft_ = -1.0f;
};

}  // namespace sixages
