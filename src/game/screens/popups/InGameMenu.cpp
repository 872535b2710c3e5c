// The pause is lifted when the menu hides, so the player's back (which the window stack handles) continues
// exactly as the Continue button does. Only a save asked for here earns a notice: the store also writes
// saves made elsewhere.
#include "game/screens/popups/InGameMenu.h"

#include <utility>

#include "engine/core/Color.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/shell/loading/ISceneLoadingManager.h"
#include "game/simulation/Pause.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {

// Runs the pause menu by turning button clicks into window signals, a save request and a scene
// change. Initialize wires the buttons once, while OnShow and OnHide run around each showing and
// switch the pause. Two flags carry a click's meaning to a later event: `_leaving` tells OnHide
// why the menu closes, and `_saving` tells the Written handler that the result belongs to this
// menu.
void InGameMenuView::RegisterType() {
    ComponentRegistry::Main()
        .Register<InGameMenuView>("InGameMenuView")
        .Field("Continue", &InGameMenuView::_continue)
        .Field("GoMenu", &InGameMenuView::_goMenu)
        .Field("SaveGame", &InGameMenuView::_saveGame)
        .Field("Notice", &InGameMenuView::_notice);
}

InGameMenuViewController::InGameMenuViewController(std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
                                                   std::shared_ptr<World> world,
                                                   std::shared_ptr<SignalBus> signalBus,
                                                   std::shared_ptr<IPauseService> pauseService,
                                                   std::shared_ptr<IGameStateService<GameState>> gameState)
    : _sceneLoadingManager(std::move(sceneLoadingManager)),
      _world(std::move(world)),
      _signalBus(std::move(signalBus)),
      _pauseService(std::move(pauseService)),
      _gameState(std::move(gameState)) {}

void InGameMenuViewController::Initialize() {
    CustomUIComponentExtensions::BindClick(View->GoMenu(), [this] { OnGoMenu(); });
    CustomUIComponentExtensions::BindClick(View->Continue(), [this] { OnContinue(); });
    CustomUIComponentExtensions::BindClick(View->SaveGame(), [this] { OnSaveGame(); });
    // Tied to the view, because the handler captures `this` and writes to the view's notice.
    AddTo(_gameState->Written().Subscribe([this](const std::string& error) {
        // Reads and clears the flag in one step, so one request gives at most one notice. An empty
        // error means success; "disk full" would show as "Not saved: disk full".
        if (std::exchange(_saving, false)) {
            View->Notice().SetText(error.empty() ? "Game saved" : "Not saved: " + error);
        }
    }),
          *View);
}

void InGameMenuViewController::OnShow() {
    // Cleared at each show, or a menu once left through Go to menu would keep the game paused
    // after a later Continue.
    _leaving = false;
    View->Notice().SetText("");
    _pauseService->PauseGame(true);
    View->GoMenu().SelectAndRaise();
}

void InGameMenuViewController::OnHide() {
    if (!_leaving) {
        _pauseService->PauseGame(false);
    }
}

void InGameMenuViewController::OnContinue() {
    // Only asks for the window to close; the pause is lifted in OnHide.
    SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
}

void InGameMenuViewController::OnSaveGame() {
    // Set before the request is made, so the result is recognised however soon it arrives.
    _saving = true;
    View->Notice().SetText("Saving...");
    // The save is requested through an event entity in the World; its outcome comes back through
    // Written.
    _world->NewEntity().Get<SaveGameEventComponent>();
}

void InGameMenuViewController::OnGoMenu() {
    // Must precede BackWindow: OnHide reads the flag when the menu closes, and would otherwise let
    // the game run on during the fade.
    _leaving = true;
    SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
    SignalExtensions::OpenWindow<BlackScreenWindow>(*_signalBus, EWindowLayer::Project);
    // The callback holds its own share of the loading manager instead of `this`, so loading the
    // scene doesn't depend on this controller still existing.
    _signalBus->Fire(SignalBlackScreen(
        false, [manager = _sceneLoadingManager] { manager->LoadScene(EScene::MainMenu); }, 0.0f, kKeepColor));
}

void InGameMenuWindow::AddControllers() {
    AddController<InGameMenuViewController>();
}

}  // namespace sixages::game
