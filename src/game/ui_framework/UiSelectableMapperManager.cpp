// Controls are held by weak reference: a window's controls belong to its view's scene object, and a
// destroyed one must read as gone rather than dangle.
#include "game/ui_framework/UiSelectableMapperManager.h"

#include <stdexcept>
#include <utility>

#include "engine/di/SignalBus.h"
#include "game/ui_framework/CustomSelectable.h"
#include "game/ui_framework/IWindow.h"
#include "game/ui_framework/WindowSignals.h"
#include "game/ui_framework/WindowState.h"

namespace sixages::game {

UiSelectableMapperManager::UiSelectableMapperManager(std::shared_ptr<SignalBus> signalBus,
                                                     Container& container,
                                                     std::shared_ptr<WindowState> windowState,
                                                     EWindowLayer windowLayer)
    : _signalBus(std::move(signalBus)),
      _container(container),
      _windowState(std::move(windowState)),
      _windowLayer(windowLayer) {}

// Both maps start with the same control, so Get returns the default until another selection is
// remembered. Each name in _lastSelectables is also in _defaultSelectables, which Get relies on.
void UiSelectableMapperManager::Register(const std::string& name, CustomSelectable* defaultSelectable) {
    // Checked before either map is written, so a repeated name throws and leaves the first
    // registration and its remembered control as they were.
    if (_defaultSelectables.contains(name)) {
        throw std::invalid_argument("[UiSelectableMapperManager] The Window(" + name +
                                    ") is already registered");
    }
    _defaultSelectables.emplace(name, Ref<CustomSelectable>(defaultSelectable));
    _lastSelectables[name] = Ref<CustomSelectable>(defaultSelectable);
}

void UiSelectableMapperManager::ChangeCurrent(const std::string& name, CustomSelectable* selectable) {
    if (!_defaultSelectables.contains(name)) {
        throw std::invalid_argument("The Window(" + name + ") must be registered first");
    }
    _lastSelectables[name] = Ref<CustomSelectable>(selectable);
}

void UiSelectableMapperManager::Unregister(const std::string& name) {
    _defaultSelectables.erase(name);
    _lastSelectables.erase(name);
}

CustomSelectable* UiSelectableMapperManager::Get(const std::string& name) {
    const auto last = _lastSelectables.find(name);
    if (last == _lastSelectables.end()) {
        return nullptr;
    }
    CustomSelectable* remembered = last->second.Get();
    // A control that is gone or not interactable is overwritten by the default, not just skipped:
    // it is not returned to when it becomes interactable again, unless it is selected anew. The
    // default itself is not tested, so callers must accept null.
    if (remembered == nullptr || !remembered->IsInteractable()) {
        last->second = _defaultSelectables.at(name);
    }
    return last->second.Get();
}

void UiSelectableMapperManager::Initialize() {
    _disposables.Add(_signalBus->Subscribe<SignalFocusWindow>(
        [this](const SignalFocusWindow& signal) {
            if (signal.Window != nullptr) {
                Restore(signal.Window->Name());
            }
        },
        _windowLayer));
    // This stream is not filtered by layer, unlike the focus signal; Remember decides from the
    // current window's name whether a selection counts.
    _disposables.Add(CustomSelectable::OnChangeSelect().Subscribe(
        [this](CustomSelectable* const& selected) { Remember(selected); }));
}

void UiSelectableMapperManager::Dispose() {
    // Both handlers capture this, so the subscriptions must end before the manager is destroyed.
    _disposables.Dispose();
}

void UiSelectableMapperManager::Restore(const std::string& windowName) {
    CustomSelectable* selectable = Get(windowName);
    if (selectable == nullptr) {
        return;
    }
    selectable->SelectAndRaise();
}

void UiSelectableMapperManager::Remember(CustomSelectable* selected) {
    // WindowsController sets this name before it fires SignalFocusWindow, so a selection made
    // while that signal is handled is filed under the window gaining the focus, not the one losing
    // it.
    const std::string& current = _windowState->CurrentWindowName();
    // The name is empty until a first window is activated. Unregistered windows are filtered out
    // here because ChangeCurrent throws for them.
    if (!current.empty() && _defaultSelectables.contains(current)) {
        ChangeCurrent(current, selected);
    }
}

}  // namespace sixages::game
