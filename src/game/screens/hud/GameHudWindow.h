#pragma once
/// GameHudWindow: the in-game HUD, shown during play: the joystick and the touch surface under it.

#include <string>

#include "game/ui_framework/WindowBase.h"

namespace sixages::game {

/// A full window of the Local layer called "GetType". Its controllers, in order: JoystickViewController,
/// TouchpadViewController, so the joystick draws over the touch surface.
class GameHudWindow final : public WindowBase {
public:
    std::string Name() const override { return "GetType"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
