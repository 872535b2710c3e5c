// The stack is a vector whose back is the top. Two views of its upper part drive every decision:
//  - the top group: the pop-ups on the topmost full window, top-down, followed by that window;
//  - its visible pop-ups: the topmost pop-up and every INoneHidden pop-up under it, listed lowest first
//    so that the topmost comes last (the order in which they are restored).
// Every state change made while opening pushes a state on the controllers of the window it touches, and
// Back on a window pops one, so opening and going back pair up.
// The windows of the layer's own container are matched by their exact class for opens by type, as the
// container offers no lookup by a type known only at run time.
#include "game/ui_framework/WindowsController.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/EventSystem.h"
#include "game/ui_framework/IWindow.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/UiWindowState.h"
#include "game/ui_framework/WindowBase.h"
#include "game/ui_framework/WindowSignals.h"
#include "game/ui_framework/WindowState.h"

namespace sixages::game {
namespace {

template <class Marker>
bool Is(const std::shared_ptr<IWindow>& window) {
    return dynamic_cast<const Marker*>(window.get()) != nullptr;
}

// The visible pop-ups of `group` (top-down), lowest first.
std::vector<std::shared_ptr<IWindow>> VisiblePopUps(const std::vector<std::shared_ptr<IWindow>>& group) {
    std::vector<std::shared_ptr<IWindow>> visible;
    for (const auto& window : group) {
        if (!Is<IPopUp>(window)) {
            break;
        }
        if (visible.empty() || Is<INoneHidden>(window)) {
            visible.push_back(window);
        }
    }
    std::ranges::reverse(visible);
    return visible;
}

bool Refuses(const std::shared_ptr<IWindow>& window) {
    if (Is<INoneBack>(window)) {
        return true;
    }
    const auto* base = dynamic_cast<const WindowBase*>(window.get());
    return base != nullptr && !base->HasBack();
}

}  // namespace

WindowsController::WindowsController(std::shared_ptr<SignalBus> signalBus,
                                     std::vector<std::shared_ptr<IWindow>> windows,
                                     std::shared_ptr<WindowState> windowState, EWindowLayer windowLayer)
    : _signalBus(std::move(signalBus)),
      _windows(std::move(windows)),
      _windowState(std::move(windowState)),
      _windowLayer(windowLayer) {}

void WindowsController::Initialize() {
    _disposables.Add(_signalBus->Subscribe<SignalOpenWindow>(
        [this](const SignalOpenWindow& signal) {
            if (auto window = FindWindow(signal)) {
                Open(window);
            }
        },
        _windowLayer));
    _disposables.Add(
        _signalBus->Subscribe<SignalBackWindow>([this](const SignalBackWindow&) { Back(); }, _windowLayer));
    _disposables.Add(_signalBus->Subscribe<SignalOpenRootWindow>(
        [this](const SignalOpenRootWindow&) { OpenRoot(); }, _windowLayer));
    if (_windowLayer == EWindowLayer::Local) {
        // The player's back never empties the layer: the one window left is what they are looking at.
        _disposables.Add(EventSystem::Main().Cancelled().Subscribe([this](const Unit&) {
            if (_windowsStack.size() > 1) {
                Back();
            }
        }));
    }
}

void WindowsController::Dispose() {
    _disposables.Dispose();
}

void WindowsController::Reset() {
    BackWhileMoreThan(0);
    _window = nullptr;
}

std::shared_ptr<IWindow> WindowsController::FindWindow(const SignalOpenWindow& signal) const {
    const auto found = std::ranges::find_if(_windows, [&](const auto& window) {
        const IWindow& candidate = *window;
        return signal.Type ? std::type_index(typeid(candidate)) == *signal.Type
                           : candidate.Name() == signal.Name;
    });
    if (found != _windows.end()) {
        return *found;
    }
    if (signal.Type) {
        throw std::runtime_error("[WindowsController] No window of type " + TypeName(*signal.Type) +
                                 " to open");
    }
    Log::Error("[WindowsController] No window called \"" + signal.Name + "\" to open");
    return nullptr;
}

void WindowsController::Open(const std::shared_ptr<IWindow>& window) {
    const bool isPopUp = Is<IPopUp>(window);
    if (!_windowsStack.empty()) {
        CoverTop(_windowsStack.back(), isPopUp);
    }
    _windowsStack.push_back(window);
    window->SetState(UiWindowState::IsActiveAndFocus);
    ActivateAndFocus(window, isPopUp);
}

void WindowsController::CoverTop(const std::shared_ptr<IWindow>& top, bool openingPopUp) {
    const UiWindowState& covered =
        Is<INoneHidden>(top) ? UiWindowState::IsActiveNotFocus : UiWindowState::NotActiveNotFocus;
    if (Is<IPopUp>(top)) {
        if (openingPopUp) {
            top->SetState(covered);
            return;
        }
        const WindowList group = TopGroup();
        group.back()->SetState(UiWindowState::NotActiveNotFocus);
        for (const auto& popUp : VisiblePopUps(group)) {
            popUp->SetState(UiWindowState::NotActiveNotFocus);
        }
        return;
    }
    if (_window) {
        _window->SetState(openingPopUp ? UiWindowState::IsActiveNotFocus : covered);
    }
}

void WindowsController::Back() {
    if (_windowsStack.empty() || Refuses(_windowsStack.back())) {
        return;
    }
    const std::shared_ptr<IWindow> top = _windowsStack.back();
    _windowsStack.pop_back();
    top->Back();
    _signalBus->Fire(SignalCloseWindow{top}, _windowLayer);
    ReopenPrevious();
}

void WindowsController::ReopenPrevious() {
    if (_windowsStack.empty()) {
        return;
    }
    const WindowList group = TopGroup();
    const WindowList popUps = VisiblePopUps(group);
    if (!popUps.empty() && FirstWindow() == _window) {
        // Only a pop-up closed: the full window under it never changed.
        popUps.back()->Back();
        ActivateAndFocus(popUps.back(), true);
        return;
    }
    group.back()->Back();
    _window = group.back();
    if (popUps.empty()) {
        ActivateAndFocus(_window, false);
        return;
    }
    popUps.back()->Back();
    for (auto it = popUps.begin(); it + 1 != popUps.end(); ++it) {
        (*it)->Back();
    }
    ActivateAndFocus(popUps.back(), true);
}

void WindowsController::OpenRoot() {
    BackWhileMoreThan(1);
}

void WindowsController::BackWhileMoreThan(std::size_t count) {
    while (_windowsStack.size() > count) {
        const WindowList before = _windowsStack;
        Back();
        if (_windowsStack == before) {
            return;
        }
    }
}

void WindowsController::ActivateAndFocus(const std::shared_ptr<IWindow>& window, bool isPopUp) {
    if (!isPopUp) {
        _window = window;
    }
    _windowState->SetCurrentWindowName(window->Name());
    _signalBus->Fire(SignalActiveWindow{window}, _windowLayer);
    _signalBus->Fire(SignalFocusWindow{window}, _windowLayer);
}

WindowsController::WindowList WindowsController::TopGroup() const {
    WindowList group;
    for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it) {
        group.push_back(*it);
        if (!Is<IPopUp>(*it)) {
            break;
        }
    }
    return group;
}

std::shared_ptr<IWindow> WindowsController::FirstWindow() const {
    const auto found = std::ranges::find_if(_windowsStack.rbegin(), _windowsStack.rend(),
                                            [](const auto& window) { return !Is<IPopUp>(window); });
    return found == _windowsStack.rend() ? nullptr : *found;
}

}  // namespace sixages::game
