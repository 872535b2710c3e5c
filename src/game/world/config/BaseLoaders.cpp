// The asset bases are lists of entries whose shape the lookups rely on, so everything in them is required:
// a kind entry without a `Name` would otherwise turn into a Tile, and a named entry without its template
// would fail only when the game first asks for it. A level's kinds are not all demanded here; a level may
// leave out a kind it never builds (no grass on a bare level), and asking for it then fails by name.
#include <string_view>

#include "game/world/config/AudioBase.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/ConfigNode.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

FabricBase::Prefab ReadKind(const ConfigNode& node) {
    node.AllowOnly({"Name", "Templates"});
    FabricBase::Prefab kind;
    kind.Name = node.At("Name").AsEnum<EFabricsName>(kFabricsNames);
    kind.Templates =
        node.At("Templates")
            .Each([](const ConfigNode& t) { return t.As<TemplateRef>(); }, 1, "one variant per kind");
    return kind;
}

FabricBase::LevelPrefabs ReadLevel(const ConfigNode& node) {
    node.AllowOnly({"nameEvolution", "playerClass", "Prefab"});
    FabricBase::LevelPrefabs level;
    node.Optional("nameEvolution", level.nameEvolution);
    level.playerClass = node.At("playerClass").AsEnum<EPlayerClass>(kPlayerClassNames);
    level.Prefab = node.At("Prefab").Each(ReadKind);
    return level;
}

// {"Name": ..., "<valueField>": ...}: the shape of the entries of PrefabsBase, FxBase and AudioBase.
template <class Entry, class Value>
auto NamedEntries(const ConfigNode& list, std::string_view valueField, Value Entry::*value) {
    return list.Each([&](const ConfigNode& node) {
        node.AllowOnly({"Name", valueField});
        Entry entry;
        entry.Name = node.Required<std::string>("Name");
        entry.*value = node.Required<Value>(valueField);
        return entry;
    });
}

// The one field of a document shaped {"<name>": ...}.
ConfigNode SoleField(const ConfigFile& file, std::string_view name) {
    const ConfigNode root = file.Root();
    root.AllowOnly({name});
    return root.At(name);
}

}  // namespace

FabricBase LoadFabricBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/FabricBase.json");
    FabricBase base;
    base.levels = SoleField(file, "levels").EachLevel(ReadLevel);
    return base;
}

PrefabsBase LoadPrefabsBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/PrefabsBase.json");
    PrefabsBase base;
    base.prefabs = NamedEntries(SoleField(file, "prefabs"), "Template", &PrefabsBase::Prefab::Template);
    return base;
}

FxBase LoadFxBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/FxBase.json");
    FxBase base;
    base.Fxs = NamedEntries(SoleField(file, "Fxs"), "ParticleSystem", &FxBase::Fx::ParticleSystem);
    return base;
}

AudioBase LoadAudioBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/AudioBase.json");
    AudioBase base;
    base.clips = NamedEntries(SoleField(file, "clips"), "AudioClip", &AudioBase::Clip::AudioClip);
    return base;
}

CommonParamsBase LoadCommonParamsBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/CommonParamsBase.json");
    file.Root().AllowOnly({});
    return CommonParamsBase{};
}

}  // namespace sixages::game
