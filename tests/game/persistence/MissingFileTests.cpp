#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/persistence/GameStateService.h"
#include "game/persistence/LocalStorageDao.h"
#include "game/persistence/PersistancePlayerPrefsManager.h"
#include "game/persistence/PlayerDataJson.h"
#include "game/persistence/PlayerDataServices.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

namespace fs = std::filesystem;

// One file the game reads: where it lies in the data directory `dir`, and a load through the service that
// reads it, true when the service fell back to its empty or default record.
struct GameFile {
    const char* name;
    std::function<fs::path(const fs::path& dir)> path;
    std::function<bool()> loadFallsBack;
};
void PrintTo(const GameFile& file, std::ostream* out) {
    *out << file.name;
}

class MissingFile : public DataDirectory, public ::testing::WithParamInterface<GameFile> {};

// A first start finds none of them; that is no fault, so it is one info line and no error.
TEST_P(MissingFile, LoadsAsTheFallbackWithOneInfoLineNamingTheFile) {
    const fs::path file = GetParam().path(Dir());
    const LogCapture log;
    EXPECT_TRUE(GetParam().loadFallsBack());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_TRUE(log.Contains(LogLevel::Info, file.string())) << log.Lines()[0].text;
    EXPECT_FALSE(fs::exists(file)) << "loading writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileTheGameReads, MissingFile,
    ::testing::Values(
        GameFile{"SavedGame", [](const fs::path& dir) { return dir / "gameState"; },
                 [] {
                     GameStateService service(ManualExecutors().Store());
                     service.Initialize();
                     return service.GetData()->IsNewGame();
                 }},
        GameFile{"Progress", [](const fs::path& dir) { return dir.string() + "commonPlayerData"; },
                 [] {
                     CommonPlayerDataService service(
                         std::make_shared<LocalStorageDao<CommonPlayerData>>("commonPlayerData"));
                     return *service.GetData() == CommonPlayerData{} &&
                            service.GetData() == service.GetData();
                 }},
        GameFile{"Settings", [](const fs::path& dir) { return dir.string() + "playerSettings"; },
                 [] {
                     PlayerSettingsService service(
                         std::make_shared<LocalStorageDao<PlayerSettings>>("playerSettings"));
                     return service.GetPlayerSettings() == nullptr;
                 }},
        GameFile{"Preferences", [](const fs::path& dir) { return dir / "playerPrefs"; },
                 [] {
                     PersistancePlayerPrefsManager prefs;
                     return !prefs.HasKey("musicon") && !prefs.HasKey("AppVersion");
                 }}),
    [](const ::testing::TestParamInfo<GameFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sixages::game
