#pragma once
/// VelvixInstaller: sets up the window framework of one layer in a context.

#include "engine/di/Installer.h"
#include "game/ui_framework/EWindowLayer.h"

namespace sixages::game {

/// Binds, in this order: UiSelectableMapperManager as itself and its interfaces, eager, for the layer,
/// initialised at execution order -1001; WindowsController as itself and its interfaces, eager, for the
/// layer, initialised at -1000 (both before every other initialisable of the context); WindowState as itself,
/// single; the layer's window signals (UiBindExtensions::BindUiSignals).
class VelvixInstaller final : public IInstaller {
public:
    /// The installer of `windowLayer`.
    explicit VelvixInstaller(EWindowLayer windowLayer) : _windowLayer(windowLayer) {}

    void InstallBindings(Container& container) override;

private:
    EWindowLayer _windowLayer;
};

}  // namespace sixages::game
