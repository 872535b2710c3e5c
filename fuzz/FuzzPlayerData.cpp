// The progress ("commonPlayerData") and settings ("playerSettings") stores: any file loads, as its record or
// as none; the services then hand out a record the game can index by level.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzFiles.h"
#include "engine/app/Application.h"
#include "game/persistence/LocalStorageDao.h"
#include "game/persistence/PlayerDataJson.h"
#include "game/persistence/PlayerDataServices.h"
#include "game/world/config/ConfigEnums.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sixages;
    using namespace sixages::game;
    fuzz::FuzzFiles::Clear();
    Application::SetPersistentDataPath((fuzz::FuzzFiles::Root() / "files").string());
    fuzz::FuzzFiles::Write("filescommonPlayerData", data, size);
    fuzz::FuzzFiles::Write("filesplayerSettings", data, size);
    CommonPlayerDataService progress(std::make_shared<LocalStorageDao<CommonPlayerData>>("commonPlayerData"));
    const int level = progress.GetData()->CurrentLevel;
    if (level < 0 || level >= kLevelCount) {
        __builtin_trap();  // every table of the game is indexed by it
    }
    PlayerSettingsService settings(std::make_shared<LocalStorageDao<PlayerSettings>>("playerSettings"));
    settings.GetPlayerSettings();
    return 0;
}
