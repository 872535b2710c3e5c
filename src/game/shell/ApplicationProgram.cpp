#include "game/shell/ApplicationProgram.h"

#include "engine/scene/SceneManager.h"
#include "game/screens/menus/MenuViews.h"
#include "game/shell/GameSetup.h"
#include "game/shell/SceneInstallers.h"
#include "game/shell/loading/EScene.h"
#include "game/support/utils/Analytics.h"

namespace sixages::game {

void ApplicationProgram::RegisterTypes() {
    RegisterGameTypes();
    RegisterMenuViews();
    RegisterSceneInstallers();
}

ApplicationProgram::ApplicationProgram(const std::string& assetsRoot) {
    RegisterTypes();
    StartGameProject(assetsRoot);
    SceneManager::Main().LoadSceneAsync(ToString(EScene::SplashScene), LoadSceneMode::Single);
}

ApplicationProgram::~ApplicationProgram() {
    StopGameProject();
    Analytics::Instance().Reset();
}

}  // namespace sixages::game
