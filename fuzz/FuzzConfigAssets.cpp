// The configuration assets: the same text as each of them, read by every loader; a fault must be the
// loader's own error, a std::runtime_error naming the file and the JSON pointer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "FuzzFiles.h"
#include "engine/json/Files.h"
#include "engine/nav/NavSettings.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/world/config/AudioBase.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sixages;
    using namespace sixages::game;
    namespace fs = std::filesystem;
    fuzz::FuzzFiles::Clear();
    const fs::path root = fuzz::FuzzFiles::Root();
    WriteTextFile(root / "prefabs" / "t" / "a.json", R"({"name": "a"})");  // what seeds refer to, as "t/a"
    const std::pair<const char*, std::function<void()>> loaders[] = {
        {"GameConfig", [&] { LoadGameConfig(root); }},
        {"FabricBase", [&] { LoadFabricBase(root); }},
        {"PrefabsBase", [&] { LoadPrefabsBase(root); }},
        {"FxBase", [&] { LoadFxBase(root); }},
        {"AudioBase", [&] { LoadAudioBase(root); }},
        {"CommonParamsBase", [&] { LoadCommonParamsBase(root); }},
        {"navigation", [&] { LoadNavSettings(root / "config" / "navigation.json"); }},
        {"physics", [&] { PhysicsLayers::Load(root / "config" / "physics.json"); }},
    };
    for (const auto& [asset, load] : loaders) {
        fuzz::FuzzFiles::Write("config/" + std::string(asset) + ".json", data, size);
        try {
            load();
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
