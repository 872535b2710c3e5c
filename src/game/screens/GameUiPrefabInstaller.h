#pragma once
/// GameUiPrefabInstaller: the game scene's canvas and the views of its windows.

#include "engine/di/Installer.h"

namespace sixages::game {

/// Instantiates the HUD canvas "ui/HudCanvas" into the active scene; makes its camera the game camera
/// (clearing depth only, detached from the canvas, at (0, 15, 0) looking straight down); binds the canvas
/// as Canvas and the camera as Camera under ECameraType::GameCamera; then binds under the canvas, inactive,
/// in this order: the game-complete, start pop-up, finish pop-up, resource, joystick and in-game menu views,
/// the focus overlay (at the scene root, not under the canvas), the question pop-up, touch surface and
/// pause-button views, each with its controller. Templates come from the main
/// template library.
class GameUiPrefabInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
