/*
 * Binds the game scene's windows and services as single instances and starts the scene's user
 * interface. InstallBindings only records bindings; the container later builds GameInitializer
 * from them, handing it the signal bus, the touch surface and the UI objects, and runs its
 * Initialize. The touch surface and UI objects are not bound here, so they must be bound
 * elsewhere.
 */
#include "game/shell/GameInstaller.h"

#include <utility>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "game/actors/ITouchpadViewController.h"
#include "game/actors/IUiInitializable.h"
#include "game/screens/hud/GameHudWindow.h"
#include "game/screens/popups/CompleteGame.h"
#include "game/screens/popups/ConsentPopUp.h"
#include "game/screens/popups/FinishPopUp.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/simulation/NextLevelPreloader.h"
#include "game/simulation/Pause.h"
#include "game/simulation/SpawnService.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

template <class TWindow>
void BindWindow(Container& container) {
    container.BindInterfacesAndSelf<TWindow, IWindow>().AsSingle();
}

}  // namespace

GameInitializer::GameInitializer(std::shared_ptr<SignalBus> signalBus,
                                 std::shared_ptr<ITouchpadViewController> touchpad,
                                 std::vector<std::shared_ptr<IUiInitializable>> uiInitializables)
    : _signalBus(std::move(signalBus)),
      _touchpad(std::move(touchpad)),
      _uiInitializables(std::move(uiInitializables)) {}

void GameInitializer::Initialize() {
    // The loop comes first, so an exception from one object leaves the pop-up unopened and the
    // touch surface off.
    for (const auto& initializable : _uiInitializables) {
        initializable->Initialize();
    }
    SignalExtensions::OpenWindow<StartPopUpWindow>(*_signalBus, EWindowLayer::Local);
    _touchpad->SetActive(true);
}

void GameInstaller::InstallBindings(Container& container) {
    BindWindow<ConsentWindow>(container);
    BindWindow<InGameMenuWindow>(container);
    BindWindow<GameHudWindow>(container);
    BindWindow<StartPopUpWindow>(container);
    BindWindow<FinishPopUpWindow>(container);
    BindWindow<CompleteGameWindow>(container);
    container.BindInterfaces<SpawnService, ISpawnService<Entity, ILinkable>>().AsSingle();
    // Bound only under ITickable, so it is reached through the container's tick and not by its own
    // type.
    container.BindInterfaces<NextLevelPreloader, ITickable>().AsSingle();
    container.BindInterfaces<PauseService, IPauseService>().AsSingle();
    // The constant alone orders nothing; without this binding the pop-up could open before the
    // level stands.
    container.BindExecutionOrder<GameInitializer>(GameInitializer::kExecutionOrder);
    container.BindInterfacesAndSelf<GameInitializer, IInitializable>().AsSingle();
}

}  // namespace sixages::game
