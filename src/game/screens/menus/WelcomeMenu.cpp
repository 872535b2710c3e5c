/*
 * Lets templates create the view and fill its button, and gives the window a controller that, once
 * initialised, binds a log-writing handler to that button's clicks. Registration has to come
 * before a template names the type.
 */
#include "game/screens/menus/WelcomeMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"

namespace sixages::game {

void WelcomeMenuView::RegisterType() {
    ComponentRegistry::Main()
        .Register<WelcomeMenuView>("WelcomeMenuView")
        .Field("welcomeButton", &WelcomeMenuView::welcomeButton);
}

void WelcomeMenuViewController::Initialize() {
    CustomUIComponentExtensions::BindClick(View->WelcomeButton(),
                                           [] { Log::Info("Hello Ivro, Welcome to new world"); });
}

void WelcomeMenuWindow::AddControllers() {
    AddController<WelcomeMenuViewController>();
}

}  // namespace sixages::game
