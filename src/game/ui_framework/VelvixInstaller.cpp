// The selectable mapper initialises before the windows controller, so that it listens for the focus of the
// first window the context opens.
#include "game/ui_framework/VelvixInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ui_framework/IWindow.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiSelectableMapperManager.h"
#include "game/ui_framework/WindowState.h"
#include "game/ui_framework/WindowsController.h"

namespace sixages::game {

void VelvixInstaller::InstallBindings(Container& container) {
    container.BindExecutionOrder<UiSelectableMapperManager>(-1001);
    container
        .BindInterfacesAndSelf<UiSelectableMapperManager, ISelectableMapper, IInitializable, IDisposable>()
        .WithArguments(_windowLayer)
        .NonLazy();
    container.BindExecutionOrder<WindowsController>(-1000);
    container.BindInterfacesAndSelf<WindowsController, IWindowsController, IInitializable, IDisposable>()
        .WithArguments(_windowLayer)
        .NonLazy();
    container.Bind<WindowState>().AsSingle();
    UiBindExtensions::BindUiSignals(container, _windowLayer);
}

}  // namespace sixages::game
