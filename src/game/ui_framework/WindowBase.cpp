// Every controller is ordered before any is shown, so that views that become visible are already in their
// place among their siblings.
#include "game/ui_framework/WindowBase.h"

#include <algorithm>

#include "game/ui_framework/UiControllerState.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/UiWindowState.h"

namespace sixages::game {

void WindowBase::Inject(Container& container) {
    // Stored first, because AddController resolves from this pointer while AddControllers runs.
    _container = &container;
    AddControllers();
}

void WindowBase::SetState(const UiWindowState& state) {
    for (std::size_t i = 0; i < _controllers.size(); ++i) {
        // The order is the position in the list: three controllers get 0, 1 and 2. The states are
        // only handed over here; ProcessState applies them once every controller has its own.
        _controllers[i]->SetState({state.IsActive(), state.InFocus(), static_cast<std::int32_t>(i)});
    }
    ProcessState();
}

void WindowBase::Back() {
    // Every controller goes back, matching SetState, which gives a state to every one, so their
    // histories stay in step.
    for (const auto& controller : _controllers) {
        controller->Back();
    }
    ProcessState();
}

std::vector<IUiElement*> WindowBase::GetUiElements() const {
    std::vector<IUiElement*> elements;
    for (const auto& controller : _controllers) {
        const auto own = controller->GetUiElements();
        elements.insert(elements.end(), own.begin(), own.end());
    }
    return elements;
}

bool WindowBase::HasBack() const {
    // One refusal is enough to block the window. A controller that is not an ICheckWindowBack
    // gives a null cast and counts as agreeing, so a window without controllers can go back.
    return std::ranges::none_of(_controllers, [](const auto& controller) {
        const auto* check = dynamic_cast<const ICheckWindowBack*>(controller.get());
        return check != nullptr && !check->HasBack();
    });
}

void WindowBase::ProcessState() {
    for (const auto& controller : _controllers) {
        controller->ProcessStateOrder();
    }
    for (const auto& controller : _controllers) {
        controller->ProcessState();
    }
}

}  // namespace sixages::game
