#pragma once
/// GameHudWindow: the in-game HUD, shown during play: the quest counters, the joystick and the touch surface
/// under them.

#include <string>

#include "game/ui_framework/WindowBase.h"

namespace sixages::game {

/// A full window of the Local layer called "GetType". Its controllers, in order: ResourceViewController,
/// JoystickViewController, TouchpadViewController, so the counters draw over the joystick and the joystick
/// over the touch surface.
class GameHudWindow final : public WindowBase {
public:
    std::string Name() const override { return "GetType"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
