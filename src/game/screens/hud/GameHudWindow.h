#pragma once
/// GameHudWindow: the in-game HUD, shown during play: the quest counters, the joystick and the touch surface
/// under them.

#include <string>

#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages::game {

/// A full window of the Local layer called "GetType" that back never closes (the player's back opens the
/// in-game menu instead). Its controllers, in order: PauseButtonViewController, ResourceViewController,
/// JoystickViewController, TouchpadViewController, so the pause button and the counters draw over the
/// joystick and the joystick over the touch surface.
class GameHudWindow final : public WindowBase, public INoneBack {
public:
    /// The window's name, literally "GetType".
    static constexpr const char* kName = "GetType";
    std::string Name() const override { return kName; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
