#pragma once
/// GameHudInstaller: the game scene's window layer and its HUD.

#include "engine/di/Installer.h"

namespace sixages::game {

/// Binds, in this order: the Local window layer (as VelvixInstaller does); the HUD canvas, instantiated
/// from the template "ui/HudCanvas" into the active scene; the joystick view "ui/Joystick" with
/// JoystickViewController and the touch surface "ui/Touchpad" with TouchpadViewController, both under the
/// canvas and inactive; GameHudWindow, as itself and IWindow. The container needs a World and, on its bus
/// or a parent's, SignalJoystick. Templates come from the main template library.
class GameHudInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
