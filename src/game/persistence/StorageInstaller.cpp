// The order is that of the project installer's storage steps; it fixes the order of the initialise calls
// among these bindings (GameStateService is the one with that role). The executors are single because
// they hold no per-store state; each store owns its pools and queues, so stores are per consumer. The
// services go through the shell's substitution registry (a header of its own, on the engine's container
// only), so a test or a build can hand in its own.
#include "game/persistence/StorageInstaller.h"

#include <string>

#include "engine/di/Container.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/GameStateJson.h"
#include "game/persistence/GameStateService.h"
#include "game/persistence/LocalStorageDao.h"
#include "game/persistence/PersistancePlayerPrefsManager.h"
#include "game/persistence/PlayerDataJson.h"
#include "game/persistence/PlayerDataServices.h"
#include "game/persistence/ThreadedLocalStorageDao.h"
#include "game/shell/ResourceSubstitute.h"

namespace sixages::game {

void CommonPlayerDataInstaller::InstallServices(Container& container) {
    container.BindInterfaces<LocalStorageDao<CommonPlayerData>, IDao<CommonPlayerData>>()
        .AsTransient()
        .WithArguments(std::string("commonPlayerData"));
    ResourceSubstitute::BindSubstituteInterfacesTo<ICommonPlayerDataService<CommonPlayerData>,
                                                   CommonPlayerDataService>(container);
}

void ProjectStorageInstaller::InstallBindings(Container& container) {
    CommonPlayerDataInstaller::InstallServices(container);
    container.BindInterfaces<ThreadedLocalStorageDao<GameState>, IDao<GameState>>()
        .AsTransient()
        .WithArguments(std::string("gameState"));
    container
        .BindInterfaces<DefaultSeparateThreadExecutor<std::string>, ISeparateThreadExecutor<std::string>>()
        .AsSingle();
    container.BindInterfaces<DefaultSeparateThreadExecutor<>, ISeparateThreadExecutor<>>().AsSingle();
    container
        .BindInterfaces<DefaultSeparateThreadExecutor<std::shared_ptr<DataPool>>,
                        ISeparateThreadExecutor<std::shared_ptr<DataPool>>>()
        .AsSingle();
    ResourceSubstitute::BindSubstituteInterfacesTo<IGameStateService<GameState>, GameStateService>(container);
    ResourceSubstitute::BindSubstituteInterfacesTo<IPlayerSettingsService, PlayerSettingsService>(container);
    ResourceSubstitute::BindFromSubstitute<IPlayerPrefsManager, PersistancePlayerPrefsManager>(container);
    container.BindInterfaces<LocalStorageDao<PlayerSettings>, IDao<PlayerSettings>>()
        .AsTransient()
        .WithArguments(std::string("playerSettings"));
    container.BindInterfacesAndSelf<GameDataManager, IGameDataManager>().AsSingle();
}

}  // namespace sixages::game
