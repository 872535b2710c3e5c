// Scene files (the engine set up by FuzzEngineSetup.cpp): any text as scenes/Fuzz.json is loaded over
// frames and unloaded, with the game's own templates for references; a fault must be the loader's
// TemplateError or std::invalid_argument.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "FuzzFiles.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sixages;
    namespace fs = std::filesystem;
    fuzz::FuzzFiles::Clear();
    const fs::path root = fuzz::FuzzFiles::Root();
    // The scene lies in the scratch tree; the templates and assets it names are the game's own.
    for (const auto& entry : fs::directory_iterator(SIXAGES_ASSETS_DIR)) {
        if (entry.path().filename() != "scenes") {
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
    }
    fuzz::FuzzFiles::Write("scenes/Fuzz.json", data, size);
    PrefabLibrary::SetMainAssetsRoot(root.string());
    SceneManager manager;
    try {
        const auto load = manager.LoadSceneAsync("Fuzz");
        while (!load->IsDone()) {
            manager.Update();
        }
    } catch (const TemplateError&) {
    } catch (const std::invalid_argument&) {
    }
    manager.UnloadAll();
    PrefabLibrary::SetMainAssetsRoot(SIXAGES_ASSETS_DIR);
    return 0;
}
