/*
 * Fills the HUD window with its controllers front to back: the edge marker, added last, lies
 * beneath the touch surface, the joystick, the counters and the pause button.
 */
#include "game/screens/hud/GameHudWindow.h"

#include "game/screens/hud/EdgeMarker.h"

#include "game/actors/JoystickViewController.h"
#include "game/actors/TouchpadViewController.h"
#include "game/screens/hud/PauseButton.h"
#include "game/screens/hud/ResourceViewController.h"

namespace sixages::game {

void GameHudWindow::AddControllers() {
    AddController<PauseButtonViewController>();
    AddController<ResourceViewController>();
    AddController<JoystickViewController>();
    AddController<TouchpadViewController>();
    AddController<EdgeMarkerViewController>();
}

}  // namespace sixages::game
