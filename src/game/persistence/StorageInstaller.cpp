// The order is that of the project installer's storage steps; it fixes the order of the initialise calls
// among these bindings (GameStateService is the one with that role). The executors are single because
// they hold no per-store state; each store owns its pools and queues, so stores are per consumer.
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

namespace sixages::game {

void CommonPlayerDataInstaller::InstallServices(Container& container) {
    container.BindInterfaces<LocalStorageDao<CommonPlayerData>, IDao<CommonPlayerData>>()
        .AsTransient()
        .WithArguments(std::string("commonPlayerData"));
    container.BindInterfaces<CommonPlayerDataService, ICommonPlayerDataService<CommonPlayerData>>()
        .AsSingle();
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
    container.BindInterfaces<GameStateService, IGameStateService<GameState>>().AsSingle();
    container.BindInterfaces<PlayerSettingsService, IPlayerSettingsService>().AsSingle();
    container.BindInterfaces<PersistancePlayerPrefsManager, IPlayerPrefsManager>().AsSingle();
    container.BindInterfaces<LocalStorageDao<PlayerSettings>, IDao<PlayerSettings>>()
        .AsTransient()
        .WithArguments(std::string("playerSettings"));
    container.BindInterfacesAndSelf<GameDataManager, IGameDataManager>().AsSingle();
}

}  // namespace sixages::game
