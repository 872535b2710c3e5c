/*
 * Passes straight on to the main menu: the window adds one controller, whose Initialize requests
 * the menu scene without waiting for input or a timer. The view registers no fields because the
 * controller never touches it.
 */
#include "game/screens/menus/SplashScreen.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "game/shell/loading/ISceneLoadingManager.h"

namespace sixages::game {

void SplashScreenView::RegisterType() {
    ComponentRegistry::Main().Register<SplashScreenView>("SplashScreenView");
}

SplashScreenViewController::SplashScreenViewController(
    std::shared_ptr<ISceneLoadingManager> sceneLoadingManager)
    : _sceneLoadingManager(std::move(sceneLoadingManager)) {}

void SplashScreenViewController::Initialize() {
    _sceneLoadingManager->LoadScene(EScene::MainMenu);
}

void SplashScreenWindow::AddControllers() {
    AddController<SplashScreenViewController>();
}

}  // namespace sixages::game
