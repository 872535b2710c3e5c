// Object templates (the engine set up by FuzzEngineSetup.cpp): any text is read as a template with the
// engine's component types, against the game's own templates for nested references, and instantiated into
// a scene; a fault must be a TemplateError naming the file and pointer, or the documented
// std::invalid_argument of a field's setter.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/json/JsonDocument.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sixages;
    try {
        const JsonDocument document("fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
        const auto prefab = Prefab::Read(document.Root().Value(), TemplateSite{"fuzz.json", ""}, PrefabLibrary::Main());
        Scene scene("Fuzz");
        InstantiateParams params;
        params.scene = &scene;
        prefab->Instantiate(params);
    } catch (const TemplateError&) {
    } catch (const std::invalid_argument&) {
    }
    PrefabLibrary::Main().ReleaseUnused();
    return 0;
}
