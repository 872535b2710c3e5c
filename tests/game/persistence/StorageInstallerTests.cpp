/*
 * Checks what ProjectStorageInstaller binds: which objects are shared, which files they use, which
 * take part in start-up and shutdown, and what a first start logs. The fixture prepares a data
 * directory and installs the bindings into a container, and the tests then resolve interfaces and
 * compare addresses or cast to the concrete class. Nothing is saved here, so the files the stores
 * look for do not exist.
 */
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/GameStateService.h"
#include "game/persistence/IPlayerPrefsManager.h"
#include "game/persistence/LocalStorageDao.h"
#include "game/persistence/PersistancePlayerPrefsManager.h"
#include "game/persistence/PlayerDataServices.h"
#include "game/persistence/StorageInstaller.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

// Each test gets a container of its own, so a shared service never carries over from one test to
// the next. The base SetUp goes first, so the data directory is prepared before the stores are
// bound to it.
class StorageBindings : public DataDirectory {
protected:
    void SetUp() override {
        DataDirectory::SetUp();
        ProjectStorageInstaller().InstallBindings(container);
    }
    Container container;
};

TEST_F(StorageBindings, StoresAreNewForEachConsumerAndServicesAreShared) {
    // Both pointers live until the whole comparison ends, so the second store cannot reuse the
    // address of a freed first one and look equal by chance.
    EXPECT_NE(container.Resolve<IDao<GameState>>(), container.Resolve<IDao<GameState>>());
    EXPECT_NE(container.Resolve<IDao<CommonPlayerData>>(), container.Resolve<IDao<CommonPlayerData>>());
    EXPECT_NE(container.Resolve<IDao<PlayerSettings>>(), container.Resolve<IDao<PlayerSettings>>());
    EXPECT_EQ(container.Resolve<IGameStateService<GameState>>(),
              container.Resolve<IGameStateService<GameState>>());
    EXPECT_EQ(container.Resolve<ISeparateThreadExecutor<>>(), container.Resolve<ISeparateThreadExecutor<>>());
    EXPECT_EQ(container.Resolve<ICommonPlayerDataService<CommonPlayerData>>(),
              container.Resolve<ICommonPlayerDataService<CommonPlayerData>>());
    // The concrete class and its interface must lead to one object. The cast gives both sides the
    // same pointer type before they are compared.
    EXPECT_EQ(std::static_pointer_cast<IGameDataManager>(container.Resolve<GameDataManager>()),
              container.Resolve<IGameDataManager>());
    EXPECT_NE(
        std::dynamic_pointer_cast<PersistancePlayerPrefsManager>(container.Resolve<IPlayerPrefsManager>()),
        nullptr);
    EXPECT_NE(container.Resolve<IPlayerSettingsService>(), nullptr);
}

TEST_F(StorageBindings, TheFilesHaveTheirNamesAndPaths) {
    const auto game = std::dynamic_pointer_cast<ThreadedLocalStorage>(container.Resolve<IDao<GameState>>());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Paths().File, Dir() / "gameState");
    const auto players = std::dynamic_pointer_cast<LocalStorage>(container.Resolve<IDao<CommonPlayerData>>());
    // The path is joined as plain text here, while the saved game's path uses the / operator.
    // String addition puts in no separator: for a Dir of /tmp/a it gives /tmp/acommonPlayerData,
    // where / gives /tmp/a/gameState.
    EXPECT_EQ(players->FilePath(), Dir().string() + "commonPlayerData");
    const auto settings = std::dynamic_pointer_cast<LocalStorage>(container.Resolve<IDao<PlayerSettings>>());
    EXPECT_EQ(settings->FilePath(), Dir().string() + "playerSettings");
}

TEST_F(StorageBindings, OnlyTheSavedGameServiceIsInitialisedAndOnlyTheActionExecutorDisposed) {
    const RoleObjects roles = container.CollectRoles();
    // The size is asserted before index 0 is read, and the cast then tells which class stands
    // behind the role interface.
    ASSERT_EQ(roles.initializables.size(), 1u);
    EXPECT_NE(dynamic_cast<GameStateService*>(roles.initializables[0].get()), nullptr);
    ASSERT_EQ(roles.disposables.size(), 1u);
    EXPECT_NE(dynamic_cast<DefaultSeparateThreadExecutor<>*>(roles.disposables[0].get()), nullptr);
}

TEST_F(StorageBindings, AFirstStartWithNoFilesReportsEachMissingFileOnce) {
    const LogCapture log;
    for (const auto& initializable : container.CollectRoles().initializables) {
        initializable->Initialize();
    }
    const auto progress = container.Resolve<ICommonPlayerDataService<CommonPlayerData>>();
    progress->GetData();
    // The second read must come from memory. A repeated file lookup would add a fourth line to the
    // log and break the count below.
    progress->GetData();
    container.Resolve<IPlayerPrefsManager>()->HasKey("musicon");
    // The order matches the calls above: the initializer looks for the saved game, GetData for the
    // progress and HasKey for the preferences. Line i of the log is compared with entry i.
    const std::string files[] = {(Dir() / "gameState").string(), Dir().string() + "commonPlayerData",
                                 (Dir() / "playerPrefs").string()};
    ASSERT_EQ(log.Lines().size(), std::size(files));
    for (std::size_t i = 0; i < std::size(files); ++i) {
        EXPECT_NE(log.Lines()[i].text.find(files[i]), std::string::npos) << log.Lines()[i].text;
    }
}

}  // namespace
}  // namespace sixages::game
