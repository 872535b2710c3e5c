/*
 * Brings the game up in a fixed order, takes it down again, and answers where a simulated finger
 * could press next. Types and installers are registered first, because the scenes loaded
 * afterwards name them. The queries keep no state of their own: each call looks up a child of the
 * project context, so the answers follow scene changes.
 */
#include "game/shell/ApplicationProgram.h"

#include "engine/di/Context.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/menus/MainMenu.h"
#include "game/screens/menus/MenuViews.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/screens/popups/ConsentPopUp.h"
#include "game/shell/GameSetup.h"
#include "game/shell/SceneInstallers.h"
#include "game/shell/loading/EScene.h"
#include "game/shell/loading/SceneLoadingManager.h"
#include "game/support/utils/Analytics.h"
#include "game/ui_framework/CustomButton.h"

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

Context* ApplicationProgram::GameContext() const {
    return ProjectContext::Get().FindChild(SceneLoadingManager::GAME_CONTEXT);
}

std::optional<Vector2> ApplicationProgram::StartButtonPoint() const {
    // Asked before the menu, whose buttons may already exist while the black screen still covers
    // them.
    if (ProjectContext::Get().GetContainer().Resolve<BlackScreenView>()->IsShow()) {
        return std::nullopt;
    }
    if (Context* menu = ProjectContext::Get().FindChild(SceneLoadingManager::MENU_CONTEXT)) {
        Container& container = menu->GetContainer();
        const auto question = container.Resolve<ConsentPopUpTarget>();
        return ScreenRectOf(question->IsShow() ? question->Yes()
                                               : container.Resolve<MainMenuView>()->NewGame())
            .Center();
    }
    // Reached only without a menu context; the game context passed on may be null.
    return StartPopUpOkPoint(GameContext());
}

ApplicationProgram::~ApplicationProgram() {
    // Analytics is reset last, so it is still in place while the project stops.
    StopGameProject();
    Analytics::Instance().Reset();
}

}  // namespace sixages::game
