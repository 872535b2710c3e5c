// The layer's selectable mapper (focus navigation) is not bound here yet; it is to come first, at execution
// order -1001, so that it initialises before the windows controller.
#include "game/ui_framework/VelvixInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ui_framework/IWindow.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/WindowState.h"
#include "game/ui_framework/WindowsController.h"

namespace sixages::game {

void VelvixInstaller::InstallBindings(Container& container) {
    container.BindExecutionOrder<WindowsController>(-1000);
    container.BindInterfacesAndSelf<WindowsController, IWindowsController, IInitializable, IDisposable>()
        .WithArguments(_windowLayer)
        .NonLazy();
    container.Bind<WindowState>().AsSingle();
    UiBindExtensions::BindUiSignals(container, _windowLayer);
}

}  // namespace sixages::game
