#pragma once
/// Storage bindings of the project context: the stores, executors and data services, which live as long
/// as the program.

#include "engine/di/Installer.h"

namespace sixages::game {

/// The player-progress store and its service.
struct CommonPlayerDataInstaller {
    /// A LocalStorageDao<CommonPlayerData> of "commonPlayerData", new for each consumer; then
    /// CommonPlayerDataService, single, behind ICommonPlayerDataService<CommonPlayerData> through
    /// ResourceSubstitute (a registered instance or class wins).
    static void InstallServices(Container& container);
};

/// Binds, in this order: the player-progress store and service; the saved game's ThreadedLocalStorageDao
/// of "gameState" (transient); the three executors for strings, actions and data pools (single); the
/// saved-game, settings and preference services (single, through ResourceSubstitute); the settings store of
/// "playerSettings" (transient); GameDataManager (single, as itself too).
class ProjectStorageInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
