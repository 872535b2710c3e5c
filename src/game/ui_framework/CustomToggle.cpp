// Members are kept as plain pointers: a toggle leaves its group when it stops running and tells it when it
// is destroyed, so the list never holds a dead one.
#include "game/ui_framework/CustomToggle.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"

namespace sixages::game {

// The value is stored before the group is asked, because the nested Set(false) on other members
// checks AnyTogglesOn. When B is set on while A is on, A finds B on and stays off; otherwise A
// would turn itself on again. A's callback comes before B's.
void CustomToggle::Set(bool value, bool sendCallback) {
    // Also ends the recursion: members that are already off return here without notifying.
    if (m_IsOn == value) {
        return;
    }
    m_IsOn = value;
    CustomToggleGroup* g = group();
    if (g != nullptr && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The second half refuses to switch off the last one: the value goes back to true, and
        // with sendCallback the subscribers still receive that true.
        if (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            m_IsOn = true;
            g->NotifyToggleOn(*this, sendCallback);
        }
    }
    if (sendCallback) {
        m_OnValueChanged.OnNext(m_IsOn);
    }
}

void CustomToggle::SetGroup(CustomToggleGroup* newGroup) {
    Join(newGroup, true);
}

void CustomToggle::Join(CustomToggleGroup* newGroup, bool setMemberValue) {
    if (CustomToggleGroup* old = group()) {
        old->UnregisterToggle(*this);
    }
    if (setMemberValue) {
        m_Group = Ref<CustomToggleGroup>(newGroup);
    }
    // Registration comes before NotifyToggleOn, which throws for a toggle that is not on the list.
    if (newGroup != nullptr && IsActiveAndEnabled()) {
        newGroup->RegisterToggle(*this);
    }
    if (newGroup != nullptr && m_IsOn && IsActiveAndEnabled()) {
        newGroup->NotifyToggleOn(*this);
    }
}

void CustomToggle::Flip() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void CustomToggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.IsPrimaryButton()) {
        Flip();
    }
}

void CustomToggle::OnSubmit(BaseEventData&) {
    Flip();
}

void CustomToggle::OnEnable() {
    CustomSelectable::OnEnable();
    // The group reference survives disabling, so false is enough to rejoin the list left in
    // OnDisable.
    Join(group(), false);
}

void CustomToggle::OnDisable() {
    if (CustomToggleGroup* g = group()) {
        g->UnregisterToggle(*this);
    }
    CustomSelectable::OnDisable();
}

void CustomToggle::OnDestroy() {
    if (CustomToggleGroup* g = group()) {
        // Leaves first, so that EnsureValidState neither counts this toggle nor picks it as the
        // one to turn on.
        g->UnregisterToggle(*this);
        g->EnsureValidState();
    }
}

void CustomToggleGroup::NotifyToggleOn(CustomToggle& toggle, bool sendCallback) {
    if (std::ranges::find(m_Toggles, &toggle) == m_Toggles.end()) {
        throw std::invalid_argument("Toggle " + toggle.GetSceneObject().Name() +
                                    " is not part of ToggleGroup " + GetSceneObject().Name());
    }
    // Iterates over a copy, as a subscriber may enable or disable toggles and so change m_Toggles
    // midway.
    const std::vector<CustomToggle*> members = m_Toggles;
    for (CustomToggle* member : members) {
        if (member != &toggle) {
            member->Set(false, sendCallback);
        }
    }
}

void CustomToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = m_AllowSwitchOff;
    // Without this, the last member on would be turned back on by its own Set.
    m_AllowSwitchOff = true;
    const std::vector<CustomToggle*> members = m_Toggles;
    for (CustomToggle* member : members) {
        member->Set(false, sendCallback);
    }
    m_AllowSwitchOff = allowed;
}

bool CustomToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(m_Toggles, [](const CustomToggle* t) { return t->isOn(); });
}

std::vector<CustomToggle*> CustomToggleGroup::ActiveToggles() const {
    std::vector<CustomToggle*> on;
    std::ranges::copy_if(m_Toggles, std::back_inserter(on), [](const CustomToggle* t) { return t->isOn(); });
    return on;
}

CustomToggle* CustomToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void CustomToggleGroup::EnsureValidState() {
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        m_Toggles.front()->SetIsOn(true);
        NotifyToggleOn(*m_Toggles.front());
    }
    // Registration order decides: with A off and B and C on, the list is B, C and just C goes off.
    // Set accepts that because B is still on.
    const std::vector<CustomToggle*> on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) {
        on[i]->SetIsOn(false);
    }
}

void CustomToggleGroup::Start() {
    EnsureValidState();
}

// Set skips a group that is not running, so members changed meanwhile may have left several on, or
// none.
void CustomToggleGroup::OnEnable() {
    EnsureValidState();
}

void CustomToggleGroup::RegisterToggle(CustomToggle& toggle) {
    if (std::ranges::find(m_Toggles, &toggle) == m_Toggles.end()) {
        m_Toggles.push_back(&toggle);
    }
}

void CustomToggleGroup::UnregisterToggle(CustomToggle& toggle) {
    std::erase(m_Toggles, &toggle);
}

}  // namespace sixages::game
