#pragma once
/// The installers of the project context (StartGameProject puts them together).

#include <string>

#include "engine/di/Installer.h"

namespace sixages::game {

/// Binds, in this order: the storage services (ProjectStorageInstaller) with the social layer initialised
/// after the player-progress service; SceneLoadingManager behind ISceneLoadingManager through
/// ResourceSubstitute (a registered instance or class wins), the default also as itself.
class ProjectInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// The six configuration assets of `assetsRoot` (see BindConfigurationAssets), each through
/// ResourceSubstitute, so a registered instance wins.
class ProjectPrefabsInstaller final : public IInstaller {
public:
    explicit ProjectPrefabsInstaller(std::string assetsRoot) : _assetsRoot(std::move(assetsRoot)) {}
    void InstallBindings(Container& container) override;

private:
    std::string _assetsRoot;
};

/// Switches the analytics service's logging on and initialises it with the key of the settings file
/// "settings.json" in the data directory or of SIXAGES_ANALYTICS_KEY; without a key it stays off. Binds
/// nothing.
class AnalyticsInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// Binds, in this order: GuiRenderableManager (single); GuiRenderer as a new component on a new object
/// "GuiRenderer" kept across scene loads (single, eager); GizmoRenderableManager (single); GizmoRenderer
/// likewise on "GizmoRenderer". Nothing of the game has the GUI or gizmo role yet.
class HelpersInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
