#pragma once
/// WindowsController: the window stack of one layer of one context, driven by that layer's window signals.

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/ui_framework/EWindowLayer.h"
#include "game/ui_framework/IWindowsController.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class WindowState;
struct SignalOpenWindow;

/// Opens a window on SignalOpenWindow, sends the top one back on SignalBackWindow and goes back to the
/// bottom one on SignalOpenRootWindow, all with its layer as identifier, from Initialize to Dispose; on the
/// Local layer a Cancel from the player (Escape, Back, a gamepad's B or Start) sends back as well, unless
/// only one window is open. On
/// every change it sets the windows' states: the top window is shown and focused; a full window under a
/// pop-up stays shown; a window covered by one of its own kind (pop-up over pop-up, full over full) is
/// hidden unless it is an INoneHidden; a full window opened over pop-ups hides them and their full window.
/// It fires SignalActiveWindow then SignalFocusWindow for each window it activates, and
/// SignalCloseWindow for each one it sends back. A window opened by name that the layer's container does
/// not hold is logged as an error and ignored; one opened by a class it does not hold throws
/// std::runtime_error "[WindowsController] No window of type <type> to open". Main thread only.
class WindowsController : public IWindowsController, public IInitializable, public IDisposable {
public:
    /// Injected: the context's bus, every window of its own container (not a parent's), its WindowState.
    using Dependencies = di::Deps<SignalBus, di::All<IWindow>, WindowState>;

    /// `windows` are the windows of the layer's own container; making them makes their controllers and
    /// views.
    WindowsController(std::shared_ptr<SignalBus> signalBus, std::vector<std::shared_ptr<IWindow>> windows,
                      std::shared_ptr<WindowState> windowState, EWindowLayer windowLayer);

    const std::vector<std::shared_ptr<IWindow>>& Windows() const override { return _windowsStack; }
    void Reset() override;

    /// Subscribes to the layer's open, back and open-root signals.
    void Initialize() override;
    /// Ends those subscriptions.
    void Dispose() override;

private:
    using WindowList = std::vector<std::shared_ptr<IWindow>>;

    std::shared_ptr<IWindow> FindWindow(const SignalOpenWindow& signal) const;
    void Open(const std::shared_ptr<IWindow>& window);
    void CoverTop(const std::shared_ptr<IWindow>& top, bool openingPopUp);
    void Back();
    void ReopenPrevious();
    void OpenRoot();
    void BackWhileMoreThan(std::size_t count);
    void ActivateAndFocus(const std::shared_ptr<IWindow>& window, bool isPopUp);

    WindowList TopGroup() const;
    std::shared_ptr<IWindow> FirstWindow() const;

    std::shared_ptr<SignalBus> _signalBus;
    WindowList _windows;
    std::shared_ptr<WindowState> _windowState;
    EWindowLayer _windowLayer;
    WindowList _windowsStack;  // bottom first
    CompositeDisposable _disposables;
    std::shared_ptr<IWindow> _window;  // the current full window
};

}  // namespace sixages::game
