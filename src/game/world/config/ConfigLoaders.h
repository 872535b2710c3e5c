#pragma once
/// ConfigLoaders: read the six configuration assets from <assets root>/config/ and check their invariants.
///
/// Every failure is a std::runtime_error "<file>: <JSON pointer>: <what is wrong>", the file being the
/// assets root joined with "config/<Asset>.json". Checked: at least kLevelCount entries in `levels` and in
/// every per-level array, at least one variant per kind entry, every template reference naming an existing
/// file under <assets root>/prefabs/, counts not negative, per-tile minimum <= maximum, no unknown fields.
/// Sound clip references are not checked yet. GameConfig fields may be left out and keep the values a new
/// asset starts with; so may `nameEvolution`. Everything else is required.

#include <filesystem>

namespace sixages::game {

class AudioBase;
class CommonParamsBase;
class FabricBase;
class FxBase;
class GameConfig;
class PrefabsBase;

/// Reads config/FabricBase.json: {"levels": [{"nameEvolution", "playerClass", "Prefab": [{"Name",
/// "Templates": [path, ...]}]}]}; kinds and classes by member name or value.
FabricBase LoadFabricBase(const std::filesystem::path& assetsRoot);
/// Reads config/PrefabsBase.json: {"prefabs": [{"Name", "Template": path}]}.
PrefabsBase LoadPrefabsBase(const std::filesystem::path& assetsRoot);
/// Reads config/GameConfig.json: {"playerConfig", "environmentConfig", "uiConfig"}; vectors as [x, y, z].
GameConfig LoadGameConfig(const std::filesystem::path& assetsRoot);
/// Reads config/FxBase.json: {"Fxs": [{"Name", "ParticleSystem": path}]}.
FxBase LoadFxBase(const std::filesystem::path& assetsRoot);
/// Reads config/AudioBase.json: {"clips": [{"Name", "AudioClip": path}]}.
AudioBase LoadAudioBase(const std::filesystem::path& assetsRoot);
/// Reads config/CommonParamsBase.json: an empty object.
CommonParamsBase LoadCommonParamsBase(const std::filesystem::path& assetsRoot);

}  // namespace sixages::game
