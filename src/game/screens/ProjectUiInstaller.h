#pragma once
/// ProjectUiInstaller: the project context's window layer and its black screen, which outlive every scene.

#include "engine/di/Installer.h"

namespace sixages::game {

/// Binds, in this order: the Project window layer (as VelvixInstaller does); the project canvas, instantiated
/// from the template "ui/ProjectCanvas" among the objects kept across scene loads (it draws over the scenes'
/// canvases), its camera at depth 10 clearing depth only; under it and inactive, the view "ui/BlackScreen"
/// with BlackScreenViewController; then BlackScreenWindow as itself and IWindow. SignalBlackScreen must be
/// declared on the container's bus. Templates come from the main template library.
class ProjectUiInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
