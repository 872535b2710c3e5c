// The asset bases are lists of entries whose shape the lookups rely on, so everything in them is required:
// a kind entry without a `Name` would otherwise turn into a Tile, and a named entry without its template
// would fail only when the game first asks for it. A level's kinds are not all demanded here; a level may
// leave out a kind it never builds (no grass on a bare level), and asking for it then fails by name.
#include <functional>
#include <string_view>

#include "game/world/config/AudioBase.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/ConfigFile.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

FabricBase::Prefab ReadKind(const JsonCursor& node, const ConfigFile& file) {
    node.AllowOnly({"Name", "Templates"});
    FabricBase::Prefab kind;
    kind.Name = static_cast<EFabricsName>(node.At("Name").OneOfOrIndex(kFabricsNames));
    kind.Templates =
        node.At("Templates").Each(std::bind_front(&ConfigFile::Template, &file), 1, "one variant per kind");
    return kind;
}

FabricBase::LevelPrefabs ReadLevel(const JsonCursor& node, const ConfigFile& file) {
    node.AllowOnly({"nameEvolution", "playerClass", "Prefab"});
    FabricBase::LevelPrefabs level;
    level.nameEvolution = node.Or("nameEvolution", level.nameEvolution);
    level.playerClass = static_cast<EPlayerClass>(node.At("playerClass").OneOfOrIndex(kPlayerClassNames));
    level.Prefab = node.At("Prefab").Each([&](const JsonCursor& kind) { return ReadKind(kind, file); });
    return level;
}

// {"Name": ..., "<valueField>": ...}: the shape of the entries of PrefabsBase, FxBase and AudioBase.
template <class Entry, class Value, class Read>
auto NamedEntries(const JsonCursor& list, std::string_view valueField, Value Entry::*value, Read read) {
    return list.Each([&](const JsonCursor& node) {
        node.AllowOnly({"Name", valueField});
        Entry entry;
        entry.Name = node.At("Name").String();
        entry.*value = read(node.At(valueField));
        return entry;
    });
}

// The one field of a document shaped {"<name>": ...}.
JsonCursor SoleField(const ConfigFile& file, std::string_view name) {
    const JsonCursor root = file.Root();
    root.AllowOnly({name});
    return root.At(name);
}

}  // namespace

FabricBase LoadFabricBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/FabricBase.json");
    FabricBase base;
    base.levels =
        EachLevel(SoleField(file, "levels"), [&](const JsonCursor& level) { return ReadLevel(level, file); });
    return base;
}

PrefabsBase LoadPrefabsBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/PrefabsBase.json");
    PrefabsBase base;
    base.prefabs = NamedEntries(SoleField(file, "prefabs"), "Template", &PrefabsBase::Prefab::Template,
                                std::bind_front(&ConfigFile::Template, &file));
    return base;
}

FxBase LoadFxBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/FxBase.json");
    FxBase base;
    base.Fxs = NamedEntries(SoleField(file, "Fxs"), "ParticleSystem", &FxBase::Fx::ParticleSystem,
                            std::bind_front(&ConfigFile::Template, &file));
    return base;
}

AudioBase LoadAudioBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/AudioBase.json");
    AudioBase base;
    base.clips = NamedEntries(SoleField(file, "clips"), "AudioClip", &AudioBase::Clip::AudioClip,
                              [](const JsonCursor& clip) { return ClipRef{clip.String()}; });
    return base;
}

CommonParamsBase LoadCommonParamsBase(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/CommonParamsBase.json");
    file.Root().AllowOnly({});
    return CommonParamsBase{};
}

}  // namespace sixages::game
