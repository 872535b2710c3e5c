/*
 * Runs the plain file store of progress and settings, and the services over it, against real files
 * in a temporary directory. The fixture first points the persistent-data directory there, then
 * opens the store, while a log capture collects what is logged. Tests save through the store, or
 * put raw text where it reads, then compare the loaded record, the files left behind and the log
 * lines. Damaged files go through the progress service, because falling back to a default record
 * shows at that level. The last two tests use an in-memory store instead, where only caching and
 * clearing matter.
 */
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "game/persistence/DaoEmpty.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/GameStateService.h"
#include "game/persistence/LocalStorageDao.h"
#include "game/persistence/PlayerDataJson.h"
#include "game/persistence/PlayerDataServices.h"

#include "ParamNames.h"
#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

class PlainStore : public DataDirectory {
protected:
    void SetUp() override {
        DataDirectory::SetUp();
        players = std::make_unique<LocalStorageDao<CommonPlayerData>>("commonPlayerData");
    }
    // The store joins directory and name as strings with no separator, so "<temp>/files" plus
    // "commonPlayerData" is "<temp>/filescommonPlayerData", a sibling of the data directory and
    // not a file in it.
    std::filesystem::path PlayerFile() const { return Dir().parent_path() / "filescommonPlayerData"; }

    std::unique_ptr<LocalStorageDao<CommonPlayerData>> players;  // made once the data directory is set
    // Being a member, it exists before SetUp runs, so a test that counts lines also counts those
    // logged while SetUp opens the store.
    LogCapture log;
};

TEST_F(PlainStore, ThePlayerFileLiesBesideTheDataDirectoryWithItsNameAppendedDirectly) {
    EXPECT_EQ(players->FilePath(), PlayerFile().string());
    EXPECT_EQ(LocalStorageDao<PlayerSettings>("playerSettings").FilePath(),
              (Dir().parent_path() / "filesplayerSettings").string());
}

TEST_F(PlainStore, EveryFieldIsWrittenInDeclarationOrderAndReadsBack) {
    CommonPlayerData data;
    data.CurrentLevel = 1;
    data.KillsAmount = 3;
    data.FirstStart = false;
    players->Save(data);
    EXPECT_EQ(
        Text(PlayerFile()),
        R"({"CurrentLevel":1,"ResourceAmount":0,"KillsAmount":3,"HasCactus":false,"FirstStart":false,"Tasks":[]})");
    EXPECT_EQ(*players->Load(), data);
    // -9000000000 does not fit in 32 bits, so this round trip fails if task values are ever
    // narrowed to int.
    data.Tasks = {5, -9000000000};
    players->Save(data);
    EXPECT_EQ(*players->Load(), data);
    // Nothing is written inside the data directory, so it is not created, and the one entry
    // expected in its parent is the player file itself.
    const auto leftovers = std::distance(std::filesystem::directory_iterator(Dir().parent_path()),
                                         std::filesystem::directory_iterator());
    EXPECT_EQ(leftovers, 1) << "the atomic replacement leaves no temporary file";
}

// 200 kills of the game during saves once left 114 temporary files beside the progress file.
TEST_F(PlainStore, OpeningTheStoreDeletesTheTemporariesOfInterruptedWrites) {
    Put(PlayerFile().string() + ".tmp-Xy12Zq", "{");
    Put(PlayerFile().string() + ".corrupt", "{");
    // The fixture's store was opened before these files existed, so a second one is needed to show
    // the cleanup done on opening. It must match the temporary suffix only: a ".corrupt" file is
    // the player's damaged data and has to stay.
    LocalStorageDao<CommonPlayerData> reopened("commonPlayerData");
    EXPECT_FALSE(FileExists(PlayerFile().string() + ".tmp-Xy12Zq"));
    EXPECT_TRUE(FileExists(PlayerFile().string() + ".corrupt"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Deleted 1 temporary files of interrupted writes of " +
                                                 PlayerFile().string()));
}

TEST_F(PlainStore, AMissingFieldKeepsItsDefault) {
    // KillsAmount is read, the unknown key is skipped, and FirstStart, which is absent, stays
    // true. None of this counts as damage, so nothing is logged.
    Put(PlayerFile(), R"({"KillsAmount":4,"Unknown":true})");
    const auto data = players->Load();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->KillsAmount, 4);
    EXPECT_TRUE(data->FirstStart);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlainStore, SettingsKeepTheirVolumeExactly) {
    LocalStorageDao<PlayerSettings> settings("playerSettings");
    // 0.1 has no exact binary form, so equality after loading holds only if enough digits are
    // written to give back the same float.
    PlayerSettings chosen{2, 1, 3, true, 0.1f};
    settings.Save(chosen);
    EXPECT_EQ(*settings.Load(), chosen);
}

// A damaged file, named for the test's output.
struct BadInput {
    const char* name;
    std::string text;
    std::string reason = "";  // a part of the error line
};
// GoogleTest finds this by the argument's namespace, so it has to stay beside BadInput. It keeps
// failure output to the name, where some texts run to 200000 characters and more.
void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

class BadPlayerFile : public PlainStore, public ::testing::WithParamInterface<BadInput> {};

// A bad file was once left where the next save would overwrite it; a level outside the six stopped the game
// at start with no file named.
TEST_P(BadPlayerFile, LoadsAsTheFallbackWithOneErrorLineAndIsSetAside) {
    Put(PlayerFile(), GetParam().text);
    CommonPlayerDataService service(std::make_shared<LocalStorageDao<CommonPlayerData>>("commonPlayerData"));
    EXPECT_EQ(*service.GetData(), CommonPlayerData{});
    // One line has to carry the path, the cause and the new name of the file, so setting the file
    // aside must not log a second one.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load " + PlayerFile().string() + ": "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason)) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept it as " + PlayerFile().string() + ".corrupt"));
    EXPECT_FALSE(FileExists(PlayerFile()));
    EXPECT_EQ(Text(PlayerFile().string() + ".corrupt"), GetParam().text);
    // This writes the default record to the now free path. The damaged text must still be in the
    // ".corrupt" file afterwards, byte for byte.
    service.Save(service.GetData());
    EXPECT_EQ(Text(PlayerFile().string() + ".corrupt"), GetParam().text) << "a save leaves it alone";
}

// The rows sit close to the limits. Levels 6 and -1 are the nearest outside 0 to 5, while INT_MAX
// and INT_MIN still fit an int, so the level check has to refuse them and not the number
// conversion. 1e10 is whole but too large for an int, and 1e400 is too large for a double. The
// oversized text is blanks before a valid "{}", so its size is its one defect. Names pass through
// NameOf because GoogleTest does not accept spaces in test names.
INSTANTIATE_TEST_SUITE_P(
    PlainStore, BadPlayerFile,
    ::testing::Values(
        BadInput{"empty", ""}, BadInput{"truncated", R"({"CurrentLevel":1,"Resou)"},
        BadInput{"an array", "[1,2]"}, BadInput{"a string level", R"({"CurrentLevel":"1"})"},
        BadInput{"a level beyond 32 bits", R"({"CurrentLevel":1e10})"},
        BadInput{"a fractional task", R"({"Tasks":[1.5]})"},
        BadInput{"nested 100000 deep", std::string(100000, '[') + std::string(100000, ']')},
        BadInput{"over 1 MiB", std::string(LocalStorage::kMaxFileSize + 1, ' ') + "{}"},
        BadInput{"level 6", R"({"CurrentLevel":6})", "CurrentLevel is 6, not a level from 0 to 5"},
        BadInput{"level -1", R"({"CurrentLevel":-1})", "CurrentLevel is -1"},
        BadInput{"level 99", R"({"CurrentLevel":99,"KillsAmount":2})", "CurrentLevel is 99"},
        BadInput{"level INT_MAX", R"({"CurrentLevel":2147483647})", "CurrentLevel is 2147483647"},
        BadInput{"level INT_MIN", R"({"CurrentLevel":-2147483648})", "CurrentLevel is -2147483648"},
        BadInput{"beyond double", R"({"KillsAmount":1e400})", "Cannot read JSON"}),
    [](const auto& info) { return sixages::test::NameOf(info.param.name); });

TEST_F(PlainStore, TheProgressServiceCachesOneSharedRecordAndForgetsItOnRemove) {
    CommonPlayerDataService service(std::make_shared<LocalStorageDao<CommonPlayerData>>("commonPlayerData"));
    const auto data = service.GetData();
    EXPECT_EQ(service.GetData(), data);
    // The change goes into the shared record, so the service's cache has it at once. The fixture's
    // separate store then reads 12 from disk, and after Remove a value of 0 shows that the cached
    // record went together with the file.
    data->ResourceAmount = 12;
    service.Save(data);
    EXPECT_EQ(players->Load()->ResourceAmount, 12);
    service.Remove();
    EXPECT_FALSE(FileExists(PlayerFile()));
    EXPECT_EQ(service.GetData()->ResourceAmount, 0);
}

TEST_F(PlainStore, TheSettingsServiceReadsTheStoreEachTime) {
    auto dao = std::make_shared<DaoEmpty<PlayerSettings>>("playerSettings");
    PlayerSettingsService service(dao);
    EXPECT_EQ(service.GetPlayerSettings(), nullptr);
    service.SaveSettings(std::make_shared<PlayerSettings>(PlayerSettings{1, 0, 0, false, 0.5f}));
    // This bypasses the service. A service that cached its own save would still answer 1, so 4
    // proves that it asks the store again.
    dao->Save(PlayerSettings{4, 0, 0, false, 0.5f});
    EXPECT_EQ(service.GetPlayerSettings()->LanguageIndex, 4);
    EXPECT_EQ(dao->FilePath(), "");
}

TEST_F(PlainStore, TheDataManagerClearsTheSavedGameAndTheProgress) {
    auto games = std::make_shared<DaoEmpty<GameState>>();
    // The store holds a marked world before Initialize, so the manager starts with a game to
    // continue and NewGame is false.
    games->Save(MarkedState(3));
    auto gameState = std::make_shared<GameStateService>(games);
    gameState->Initialize();
    auto progress = std::make_shared<CommonPlayerDataService>(std::make_shared<DaoEmpty<CommonPlayerData>>());
    // The level is changed in the cached record and not saved, so the 0 at the end shows that
    // RemoveAllData drops the cache as well as the stored data.
    progress->GetData()->CurrentLevel = 2;
    GameDataManager manager(gameState, progress);
    EXPECT_FALSE(manager.NewGame());
    manager.RemoveLiveGameState();
    EXPECT_TRUE(manager.NewGame());
    EXPECT_TRUE(games->Load()->SaveState->empty()) << "the empty list is saved";
    // This goes further than RemoveLiveGameState, which leaves a saved record with an empty list:
    // here the store has no record left and Load gives null.
    manager.RemoveAllData();
    EXPECT_EQ(games->Load(), nullptr);
    EXPECT_EQ(progress->GetData()->CurrentLevel, 0);
}

}  // namespace
}  // namespace sixages::game
