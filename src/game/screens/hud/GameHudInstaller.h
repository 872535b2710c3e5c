#pragma once
/// GameHudInstaller: the game scene's window layer with its windows: the HUD and the level's pop-ups.

#include "engine/di/Installer.h"

namespace sixages::game {

/// Binds, in this order: the Local window layer (as VelvixInstaller does); the game canvas, instantiated
/// from the template "ui/HudCanvas" into the active scene; under it and inactive, the views with their
/// controllers: "ui/CompleteGame", "ui/StartPopUp", "ui/FinishPopUp", "ui/ResourceView", "ui/Joystick",
/// "ui/Touchpad"; then the windows GameHudWindow, StartPopUpWindow, FinishPopUpWindow and
/// CompleteGameWindow, each as itself and IWindow. The container needs a World, the configuration assets,
/// the player-progress service and, on its bus or a parent's, the game signals and the Project window
/// layer. Templates come from the main template library.
class GameHudInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
