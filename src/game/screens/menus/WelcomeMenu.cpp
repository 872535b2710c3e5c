#include "game/screens/menus/WelcomeMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ui_framework/CustomButton.h"

namespace sixages::game {

void WelcomeMenuView::RegisterType() {
    ComponentRegistry::Main().Register<WelcomeMenuView>("WelcomeMenuView").Field("welcomeButton",
                                                                                 &WelcomeMenuView::welcomeButton);
}

void WelcomeMenuViewController::Initialize() {
    CustomButton& button = View->WelcomeButton();
    AddTo(button.onClick().Subscribe([](const Unit&) { Log::Info("Hello Ivro, Welcome to new world"); }), button);
}

void WelcomeMenuWindow::AddControllers() {
    AddController<WelcomeMenuViewController>();
}

}  // namespace sixages::game
