// The menu opens on New game, so a player who only wanted to go on is not one Enter away from losing their
// progress: New game asks first whenever there is something to lose, and Continue keeps the stored record.
#include "game/screens/menus/MainMenu.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/shell/loading/ISceneLoadingManager.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"
#include "game/ui_framework/ISelectableMapper.h"
#include "game/ui_framework/UiExtensions.h"

namespace sixages::game {
void MainMenuView::RegisterType() {
    ComponentRegistry::Main()
        .Register<MainMenuView>("MainMenuView")
        .Field("Continue", &MainMenuView::_continue)
        .Field("NewGame", &MainMenuView::_newGame)
        .Field("Exit", &MainMenuView::_exit);
}

MainMenuViewController::MainMenuViewController(
    std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
    std::shared_ptr<IGameStateService<GameState>> gameState, std::shared_ptr<SignalBus> signalBus)
    : _sceneLoadingManager(std::move(sceneLoadingManager)),
      _playerData(std::move(playerData)),
      _gameState(std::move(gameState)),
      _signalBus(std::move(signalBus)) {}

void MainMenuViewController::Initialize() {
    CustomUIComponentExtensions::BindClick(View->Continue(), [this] { OnContinue(); });
    CustomUIComponentExtensions::BindClick(View->NewGame(), [this] { OnNewGame(); });
    CustomUIComponentExtensions::BindClick(View->Exit(), [] { Application::Quit(); });
}

CustomSelectable* MainMenuViewController::DefaultSelectable() const {
    return &View->NewGame();
}

bool MainMenuViewController::HasProgress() const {
    const CommonPlayerData& data = *_playerData->GetData();
    return data.CurrentLevel > 0 || data.ResourceAmount > 0 || data.KillsAmount > 0 ||
           !_gameState->GetData()->IsNewGame();
}

void MainMenuViewController::OnShow() {
    View->Continue().SetInteractable(HasProgress());
}

void MainMenuViewController::OnNewGame() {
    if (!HasProgress()) {
        StartOver();
        return;
    }
    UiExtensions::OpenQuestionPopUp(*_signalBus, kNewGameQuestion, [this](bool yes) {
        if (yes) {
            StartOver();
        }
    });
}

void MainMenuViewController::OnContinue() {
    if (HasProgress()) {
        _sceneLoadingManager->LoadScene(EScene::Game);
    }
}

void MainMenuViewController::StartOver() {
    _sceneLoadingManager->LoadScene(EScene::Game);
    _playerData->Save(std::make_shared<CommonPlayerData>());
    _gameState->Remove();
}

void MainMenuWindow::AddControllers() {
    std::shared_ptr<MainMenuViewController> controller;
    AddController<MainMenuViewController>(controller);
    _container->Resolve<ISelectableMapper>()->Register(Name(), controller->DefaultSelectable());
}

}  // namespace sixages::game
