#include "game/screens/menus/MainMenu.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/shell/loading/ISceneLoadingManager.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/ISelectableMapper.h"

namespace sixages::game {
namespace {

void Wire(CustomButton& button, std::function<void()> action) {
    AddTo(button.onClick().Subscribe([action = std::move(action)](const Unit&) { action(); }), button);
}

}  // namespace

void MainMenuView::RegisterType() {
    ComponentRegistry::Main()
        .Register<MainMenuView>("MainMenuView")
        .Field("Continue", &MainMenuView::_continue)
        .Field("NewGame", &MainMenuView::_newGame)
        .Field("Exit", &MainMenuView::_exit);
}

MainMenuViewController::MainMenuViewController(
    std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData)
    : _sceneLoadingManager(std::move(sceneLoadingManager)), _playerData(std::move(playerData)) {}

void MainMenuViewController::Initialize() {
    Wire(View->Continue(), [this] { OnContinue(); });
    Wire(View->NewGame(), [this] { OnNewGame(); });
    Wire(View->Exit(), [] { Application::Quit(); });
}

CustomSelectable* MainMenuViewController::DefaultSelectable() const {
    return &View->NewGame();
}

void MainMenuViewController::OnNewGame() {
    _sceneLoadingManager->LoadScene(EScene::Game);
    _playerData->Save(std::make_shared<CommonPlayerData>());
}

void MainMenuViewController::OnContinue() {
    OnNewGame();
}

void MainMenuWindow::AddControllers() {
    std::shared_ptr<MainMenuViewController> controller;
    AddController<MainMenuViewController>(controller);
    _container->Resolve<ISelectableMapper>()->Register(Name(), controller->DefaultSelectable());
}

}  // namespace sixages::game
