#pragma once
/// GameInstaller: the game scene's windows, its spawning and pausing services and its initializer.

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Installer.h"
#include "engine/di/Roles.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class ITouchpadViewController;
class IUiInitializable;

/// Initialises every IUiInitializable of the game container (the touch surface), opens StartPopUpWindow on
/// the Local layer, then switches the touch surface on. Runs after the scene's other initialisables, so the
/// level stands when the pop-up opens.
class GameInitializer final : public IInitializable {
public:
    /// Execution order of its initialise step.
    static constexpr int kExecutionOrder = 100;
    using Dependencies = di::Deps<SignalBus, ITouchpadViewController, di::All<IUiInitializable>>;
    GameInitializer(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<ITouchpadViewController> touchpad,
                    std::vector<std::shared_ptr<IUiInitializable>> uiInitializables);
    void Initialize() override;

private:
    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<ITouchpadViewController> _touchpad;
    std::vector<std::shared_ptr<IUiInitializable>> _uiInitializables;
};

/// Binds, in this order: ConsentWindow, InGameMenuWindow, GameHudWindow, StartPopUpWindow,
/// FinishPopUpWindow, CompleteGameWindow (each as itself and IWindow); SpawnService and PauseService
/// behind their interfaces; GameInitializer.
class GameInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
