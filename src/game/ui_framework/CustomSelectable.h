#pragma once
/// CustomSelectable: the game's own selectable control: it reports every selection to the window
/// framework, can select on pointer entry and can force geometric search in chosen directions.

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Selectable.h"
#include "game/ui_framework/Direction.h"

namespace sixages::game {

/// Behaves like the engine's Selectable, with these differences: a selection while its own interactable
/// flag is off is ignored; each selection is announced on OnChangeSelect (the layers' selectable mappers
/// remember it); each move is announced on OnCallNavigation first; a pointer entering an interactable,
/// running control selects it when pointerEnterSelecting is set; in the directions of
/// automaticNavigationDirection the neighbour is always found geometrically, and an explicit target that
/// is not interactable counts as none. A control left at the engine's default tints takes the game's
/// selection highlight when it wakes, so the selected control stands out.
class CustomSelectable : public Selectable {
public:
    /// A pointer entering the control selects it.
    bool pointerEnterSelecting = true;
    /// Directions in which the geometric search is used whatever the navigation mode.
    Direction automaticNavigationDirection = Direction::None;

    /// Raised when the control comes back into the normal state after having been disabled.
    Subject<Unit>& onEnable() { return m_OnEnable; }
    /// Raised when the control enters the disabled state.
    Subject<Unit>& onDisable() { return m_OnDisable; }
    /// Raised after each accepted selection.
    Subject<Unit>& onSelect() { return m_OnSelect; }
    /// Raised after each deselection.
    Subject<Unit>& onDeselect() { return m_OnDeselect; }
    /// Raised after each pointer entry.
    Subject<Unit>& onEnter() { return m_OnEnter; }
    /// Raised after each pointer exit.
    Subject<Unit>& onExit() { return m_OnExit; }

    /// Process-wide: every control that was selected, as it is selected.
    static Subject<CustomSelectable*>& OnChangeSelect();
    /// Process-wide: raised on every move a control receives, before it is handled.
    static Subject<Unit>& OnCallNavigation();
    /// The tints a control takes when it was left at the engine's defaults: a clear gold when selected.
    static ColorBlock HighlightColors();

    /// Selects it through the event system, then calls its select handler directly, so the selected look
    /// and the select events also come when the event system had it selected already.
    void SelectAndRaise();

    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    void Awake() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    Selectable* FindOn(Direction flag, const Ref<Selectable>& target, NavigationMode axis,
                       Vector3 direction) const;

    Subject<Unit> m_OnEnable;
    Subject<Unit> m_OnDisable;
    Subject<Unit> m_OnSelect;
    Subject<Unit> m_OnDeselect;
    Subject<Unit> m_OnEnter;
    Subject<Unit> m_OnExit;
    bool _cacheInteracted = true;
};

}  // namespace sixages::game
