#include "game/screens/hud/GameHudWindow.h"

#include "game/actors/JoystickViewController.h"
#include "game/actors/TouchpadViewController.h"

namespace sixages::game {

void GameHudWindow::AddControllers() {
    AddController<JoystickViewController>();
    AddController<TouchpadViewController>();
}

}  // namespace sixages::game
