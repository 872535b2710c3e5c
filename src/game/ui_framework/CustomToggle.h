#pragma once
/// CustomToggle and CustomToggleGroup: an on/off control of the game's own and the group that keeps at
/// most one of its members on.

#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui_framework/CustomSelectable.h"

namespace sixages::game {

class CustomToggleGroup;

/// A primary click or a submit flips it (with notification) while it runs and is interactable. In an
/// enabled, running group, turning it on turns the other members off; turning the last one off is refused
/// unless the group allows switch-off.
class CustomToggle : public CustomSelectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Whether it is on.
    bool isOn() const { return m_IsOn; }
    /// Set(value, true).
    void SetIsOn(bool value) { Set(value, true); }
    /// Set(value, false).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    /// Stores `value` (nothing when unchanged), lets the group correct it, then raises onValueChanged with
    /// the final value when `sendCallback`.
    void Set(bool value, bool sendCallback);
    /// Raised with the new value on each notified change.
    Subject<bool>& onValueChanged() { return m_OnValueChanged; }

    /// The group it belongs to; null when none.
    CustomToggleGroup* group() const { return m_Group.Get(); }
    /// Leaves its group and joins `newGroup` (null: none).
    void SetGroup(CustomToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Join(CustomToggleGroup* newGroup, bool setMemberValue);
    void Flip();

    Ref<CustomToggleGroup> m_Group;
    bool m_IsOn = false;
    Subject<bool> m_OnValueChanged;
};

/// Members register while they run. Main thread only.
class CustomToggleGroup : public Behaviour {
public:
    /// Whether every member may be off at once.
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    /// Turns every member but `toggle` off; std::invalid_argument "Toggle <toggle> is not part of
    /// ToggleGroup <group>" (object names) when it is not a member.
    void NotifyToggleOn(CustomToggle& toggle, bool sendCallback = true);
    /// Turns every member off, switch-off allowed for the while.
    void SetAllTogglesOff(bool sendCallback = true);
    /// Whether a member is on.
    bool AnyTogglesOn() const;
    /// The members that are on, in registration order.
    std::vector<CustomToggle*> ActiveToggles() const;
    /// The first member that is on; null when none.
    CustomToggle* GetFirstActiveToggle() const;
    /// Without switch-off, turns the first member on when none is; then leaves only the first of those on
    /// turned on.
    void EnsureValidState();
    /// The members, in registration order.
    const std::vector<CustomToggle*>& Toggles() const { return m_Toggles; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    friend class CustomToggle;
    void RegisterToggle(CustomToggle& toggle);
    void UnregisterToggle(CustomToggle& toggle);

    bool m_AllowSwitchOff = false;
    std::vector<CustomToggle*> m_Toggles;
};

}  // namespace sixages::game
