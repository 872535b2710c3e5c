/*
 * Hands registration to each menu type's own RegisterType, so template names and field lists stay
 * with the classes they describe; a new menu view needs its call added here.
 */
#include "game/screens/menus/MenuViews.h"

#include "game/screens/menus/LoadingProgress.h"
#include "game/screens/menus/MainMenu.h"
#include "game/screens/menus/SaveFiles.h"
#include "game/screens/menus/SplashScreen.h"
#include "game/screens/menus/Switcher.h"
#include "game/screens/menus/WelcomeMenu.h"

namespace sixages::game {

void RegisterMenuViews() {
    SplashScreenView::RegisterType();
    MainMenuView::RegisterType();
    SaveFilesView::RegisterType();
    WelcomeMenuView::RegisterType();
    Switcher::RegisterType();
    LoadingProgressView::RegisterType();
}

}  // namespace sixages::game
