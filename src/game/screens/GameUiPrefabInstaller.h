#pragma once
/// GameUiPrefabInstaller: the game scene's canvas and the views of its windows.

#include "engine/di/Installer.h"

namespace sixages::game {

/// Instantiates the HUD canvas "ui/HudCanvas" into the active scene and binds under it, inactive, in this
/// order: the game-complete, start pop-up, finish pop-up, resource, joystick and in-game menu views, the
/// focus overlay (at the scene root, not under the canvas), the question pop-up, touch surface and
/// pause-button views, each with its controller. Templates come from the main
/// template library.
class GameUiPrefabInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
