/*
 * Checks the configuration loaders against a scratch assets tree and against the delivered assets.
 * A scratch test takes the documents of ValidAssets, changes them in memory, has Write put them on
 * disk and then loads them, comparing either the loaded values or the error text. The
 * parameterized suite breaks one asset at a time and expects a message made of the file, the JSON
 * path and the fault. The tests on delivered assets use the real directory and also check that the
 * configured counts can satisfy the quests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/TempDirectory.h"
#include "game/world/config/AudioBase.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Assets = std::map<std::string, Json>;

// The results are dropped because LoadError is interested only in whether a load throws. The keys
// double as file stems under config/, so one name selects both the loader and the file it reads.
const std::map<std::string, std::function<void(const fs::path&)>> kLoaders{
    {"FabricBase", [](const fs::path& root) { LoadFabricBase(root); }},
    {"PrefabsBase", [](const fs::path& root) { LoadPrefabsBase(root); }},
    {"GameConfig", [](const fs::path& root) { LoadGameConfig(root); }},
    {"FxBase", [](const fs::path& root) { LoadFxBase(root); }},
    {"AudioBase", [](const fs::path& root) { LoadAudioBase(root); }},
    {"CommonParamsBase", [](const fs::path& root) { LoadCommonParamsBase(root); }},
};

// Six levels whose entries tell them apart: level i builds tiles "t/Tile<i>" and grass "t/Grass".
Json SixLevels() {
    Json levels = Json::array();
    for (int level = 0; level < 6; ++level) {
        const std::string tile = "t/Tile" + std::to_string(level);
        // Each tile kind has a single variant, so a draw on level i can only give "t/Tile<i>"; the
        // two grass variants are equal, which makes that draw predictable too. Levels 0 to 3 are
        // Melee, 4 and 5 Gunfire.
        levels.push_back({{"nameEvolution", "Age " + std::to_string(level)},
                          {"playerClass", level < 4 ? "Melee" : "Gunfire"},
                          {"Prefab",
                           {{{"Name", "Tile"}, {"Templates", {tile}}},
                            {{"Name", "Grass"}, {"Templates", {"t/Grass", "t/Grass"}}}}}});
    }
    // In nlohmann's initializer lists, a list made up of pairs that start with a string becomes an
    // object and other lists become arrays. The inner pair therefore yields a member "levels" and
    // the outer braces the object around it.
    return {{"levels", levels}};
}

// One equal entry per level, six in all, the smallest length the loader accepts for a per-level
// list.
Json PerLevel(int value) {
    return Json::array({value, value, value, value, value, value});
}

// The faultless starting point: a test alters just what it is about, so any error comes from that
// change. The enemy bounds of 1 and 3 are relied on by the case that raises a minimum to 4. The
// clip has no file in the scratch tree, so the audio loader has to accept a path that leads to
// nothing there.
Assets ValidAssets() {
    return {
        {"FabricBase", SixLevels()},
        {"PrefabsBase", {{"prefabs", {{{"Name", "MainCamera"}, {"Template", "t/Camera"}}}}}},
        {"FxBase", {{"Fxs", {{{"Name", "Shoot"}, {"ParticleSystem", "t/Shoot"}}}}}},
        {"AudioBase", {{"clips", {{{"Name", "collect"}, {"AudioClip", "Sound/Fx/collect"}}}}}},
        {"GameConfig",
         {{"playerConfig", {{"movingSpeed", 3}, {"cameraStartPosition", {0, 8, -4}}}},
          {"environmentConfig", {{"minEnemyPerTile", PerLevel(1)}, {"maxEnemyPerTile", PerLevel(3)}}},
          {"uiConfig", {{"maxResource", {1, 2, 3, 4, 5, 6}}}}}},
        {"CommonParamsBase", Json::object()},
    };
}

// A scratch assets tree: config/ from the given documents, prefabs/t/ with the templates they name.
class AssetsDir : public testing::Test {
protected:
    // The stems must cover every template that ValidAssets names, because a reference without a
    // file under prefabs/ is a load error. A template added to the documents needs its stem here
    // as well.
    void SetUp() override {
        fs::create_directories(root / "config");
        fs::create_directories(root / "prefabs" / "t");
        for (const char* stem :
             {"Tile0", "Tile1", "Tile2", "Tile3", "Tile4", "Tile5", "Grass", "Camera", "Shoot"}) {
            std::ofstream(root / "prefabs" / "t" / (std::string(stem) + ".json")) << R"({"name": "x"})";
        }
    }
    // A null document stands for a file that is not there.
    void Write(const Assets& assets) const {
        for (const auto& [asset, json] : assets) {
            // Removing the file first lets a null document undo an earlier Write in the same test;
            // without it the old content would still be loaded.
            fs::remove(root / "config" / (asset + ".json"));
            if (!json.is_null()) {
                // JSON values cannot hold a number beyond double, so a fixture writes it as the text "<1e400>".
                std::string text = json.dump(2);
                // The marker is 9 characters long with its two quotes, and the replacement drops
                // the quotes so that the file holds a bare number. The replacement does not
                // contain the marker, so the search ends once all are replaced.
                for (auto at = text.find("\"<1e400>\""); at != std::string::npos; at = text.find("\"<1e400>\"")) {
                    text.replace(at, 9, "1e400");
                }
                // The stream is a temporary, so the file is flushed and closed at the end of this
                // statement, before a loader opens it.
                std::ofstream(root / "config" / (asset + ".json")) << text;
            }
        }
    }
    // Has to spell the path just as the loaders do, since the expected messages begin with this
    // text.
    std::string FileOf(const std::string& asset) const {
        return (root / "config" / (asset + ".json")).string();
    }
    // Only std::runtime_error is turned into text. The exceptions of nlohmann::json do not derive
    // from it, so a loader that let one through would fail the test with an uncaught exception.
    // The text "(loaded)" cannot equal an expected message, which starts with a file path, so a
    // load that wrongly succeeds shows up in the comparison.
    std::string LoadError(const std::string& asset) const {
        try {
            kLoaders.at(asset)(root);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "(loaded)";
    }

    // Members are initialised in declaration order and root is taken from dir, so dir must stay
    // above it.
    TempDirectory dir;
    const fs::path root = dir.Path();
};

using ConfigLoaders = AssetsDir;

// Levels are counted from 0, so index 5 is the last of six entries. The per-level values differ
// where possible, such as "Age 5" or the 6 at the end of maxResource, so reading a neighbouring
// entry would be noticed.
TEST_F(ConfigLoaders, ReadEveryAssetAndLevelFiveGetsTheSixthEntries) {
    Write(ValidAssets());
    const FabricBase fabric = LoadFabricBase(root);
    ASSERT_EQ(fabric.levels.size(), 6u);
    EXPECT_EQ(fabric.levels[5].nameEvolution, "Age 5");
    EXPECT_EQ(fabric.Get(EFabricsName::Tile, 5).path, "t/Tile5");
    EXPECT_EQ(fabric.GetPlayerClass(5), EPlayerClass::Gunfire);
    EXPECT_EQ(fabric.GetPlayerClass(3), EPlayerClass::Melee);
    EXPECT_EQ(LoadPrefabsBase(root).Get("MainCamera").path, "t/Camera");
    EXPECT_EQ(LoadFxBase(root).Get("Shoot").path, "t/Shoot");
    EXPECT_EQ(LoadAudioBase(root).Get("collect").path, "Sound/Fx/collect");
    const GameConfig config = LoadGameConfig(root);
    EXPECT_EQ(config.uiConfig.maxResource[5], 6);
    EXPECT_EQ(config.environmentConfig.maxEnemyPerTile[5], 3);
    EXPECT_NO_THROW(LoadCommonParamsBase(root));
}

// The first half loads a document that sets a few fields, the second one that sets none. Expected
// values come from default-constructed structs, so a changed default in those structs does not
// break the whole-struct comparisons.
TEST_F(ConfigLoaders, MissingGameConfigFieldsKeepTheValuesOfANewAsset) {
    Assets assets = ValidAssets();
    Write(assets);
    const GameConfig partial = LoadGameConfig(root);
    // Starts from the defaults and applies the two fields the document gives; the equality then
    // also proves that the remaining player fields were left alone.
    PlayerConfig player;
    player.movingSpeed = 3.0f;
    player.cameraStartPosition = {0, 8, -4};
    EXPECT_EQ(partial.playerConfig, player);
    // The document has enemy bounds but no pickable ones, so a section that is present still fills
    // its absent lists with six defaults.
    EXPECT_EQ(partial.environmentConfig.minPickablePerTile, std::vector<int>(6, 0));
    EXPECT_EQ(partial.environmentConfig.post, std::vector<PostProcessProfile>(6));
    EXPECT_EQ(partial.uiConfig.stickDeviation, 20.0f);
    EXPECT_EQ(partial.uiConfig.maxKilledEnemies, (std::vector<int>{5, 7, 10, 15, 20, 50}));

    // An empty object leaves out even the three sections, and each must then equal a newly
    // constructed one.
    assets["GameConfig"] = Json::object();
    Write(assets);
    const GameConfig empty = LoadGameConfig(root);
    EXPECT_EQ(empty.playerConfig, PlayerConfig{});
    EXPECT_EQ(empty.environmentConfig, EnvironmentConfig{});
    EXPECT_EQ(empty.uiConfig, UIConfig{});
}

TEST_F(ConfigLoaders, AcceptEnumerationsByValueAndLeaveOutTheLevelName) {
    Assets assets = ValidAssets();
    // A reference into the map, so the edits below change the document that Write stores.
    Json& level = assets["FabricBase"]["levels"][2];
    level.erase("nameEvolution");
    level["playerClass"] = 1;
    // The value 4 is Grass, so level 2 now has two grass entries: the former tile entry with
    // "t/Tile2", followed by the original with "t/Grass". The lookup takes the first, which is why
    // grass gives "t/Tile2" at the end of the test.
    level["Prefab"][0]["Name"] = 4;
    Write(assets);
    const FabricBase fabric = LoadFabricBase(root);
    EXPECT_EQ(fabric.levels[2].nameEvolution, "");
    EXPECT_EQ(fabric.GetPlayerClass(2), EPlayerClass::Gunfire);
    EXPECT_EQ(fabric.Get(EFabricsName::Grass, 2).path, "t/Tile2");
}

// Tiles expected on the first 3 x 3 block and after `steps` steps of three new tiles each, times the mean
// of a draw in [min, max).
double Supplied(int min, int max, int steps) {
    // The upper bound is exclusive, so the mean of a draw is (min + max - 1) / 2. With bounds 1
    // and 3 and 20 steps, that is 9 + 60 = 69 tiles times 1.5, or 103.5. Dividing by 2.0 rather
    // than 2 keeps the half.
    return (9 + 3 * steps) * (min + max - 1) / 2.0;
}

TEST(DeliveredAssets, LoadAndBuildEveryKindOnEveryLevel) {
    const fs::path root = SIXAGES_ASSETS_DIR;
    const FabricBase fabric = LoadFabricBase(root);
    ASSERT_EQ(fabric.levels.size(), 6u);
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(fabric.GetPlayerClass(level), level < 4 ? EPlayerClass::Melee : EPlayerClass::Gunfire);
        // The six kinds have the values 0 to 5, so the cast reaches each of them. Get makes a
        // random choice among the variants, so one pass checks the file of the variant drawn, not
        // of all variants.
        for (int kind = 0; kind < 6; ++kind) {
            const TemplateRef& drawn = fabric.Get(static_cast<EFabricsName>(kind), level);
            EXPECT_TRUE(fs::is_regular_file(root / "prefabs" / (drawn.path + ".json"))) << drawn.path;
        }
        // Looks at the first entry of the level by position, so the tiles must be listed first in
        // the delivered asset.
        EXPECT_GE(fabric.levels[level].Prefab.at(0).Templates.size(), 2u)
            << "tile variants on level " << level;
    }
    EXPECT_TRUE(
        fs::is_regular_file(root / "prefabs" / (LoadPrefabsBase(root).Get("MainCamera").path + ".json")));
    EXPECT_NO_THROW(LoadFxBase(root));
    EXPECT_NO_THROW(LoadAudioBase(root));
    EXPECT_NO_THROW(LoadCommonParamsBase(root));
}

// The comparison uses average supply, not a guaranteed minimum: an unlucky run of draws may still
// give less than the target after 20 steps.
TEST(DeliveredAssets, TwentyTileStepsSupplyEachLevelsQuest) {
    const GameConfig config = LoadGameConfig(SIXAGES_ASSETS_DIR);
    const EnvironmentConfig& environment = config.environmentConfig;
    for (std::size_t level = 0; level < 6; ++level) {
        EXPECT_GE(Supplied(environment.minPickablePerTile[level], environment.maxPickablePerTile[level], 20),
                  config.uiConfig.maxResource[level])
            << "level " << level;
        EXPECT_GE(Supplied(environment.minEnemyPerTile[level], environment.maxEnemyPerTile[level], 20),
                  config.uiConfig.maxKilledEnemies[level])
            << "level " << level;
    }
}

// `base` followed by `depth` times "/0": the pointer of an array nested in arrays that many levels.
std::string DeepPointer(std::string base, int depth) {
    for (int i = 0; i < depth; ++i) base += "/0";
    return base;
}

// One fault: how to damage the valid document and which message must result. The field what
// becomes part of the test name, so it must be unique and made of letters, digits or underscores.
struct BrokenAsset {
    const char* what;
    const char* asset;
    std::function<void(Json&)> breakIt;
    std::string message;  // after "<file>: "; "<root>" stands for the assets root
};

// GoogleTest finds this function by argument type and prints the short name for a parameter
// instead of its raw bytes.
void PrintTo(const BrokenAsset& c, std::ostream* out) {
    *out << c.what;
}

// Joins the scratch tree with the parameter, so each fault runs on a new directory.
class BrokenAssets : public AssetsDir, public testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenAssets, FailNamingTheFileTheJsonPathAndTheFault) {
    Assets assets = ValidAssets();
    // The callback receives the whole document, not a part of it, so it can also replace the root:
    // an array for the wrong root type, or null to have Write leave the file out.
    GetParam().breakIt(assets[GetParam().asset]);
    Write(assets);
    std::string message = GetParam().message;
    // The scratch directory is known only at run time, so it is filled in here. A single
    // replacement is enough because no message holds the placeholder twice.
    if (const auto at = message.find("<root>"); at != std::string::npos) {
        message.replace(at, 6, root.string());
    }
    const std::string expected = FileOf(GetParam().asset) + ": " + message;
    // A message that ends with an open bracket is compared as a prefix, because the wording after
    // it belongs to the JSON library. The rfind call with position 0 matches at the very start or
    // not at all. Other messages must match to the last character.
    if (message.ends_with("(")) {  // the parser's own reason follows
        EXPECT_EQ(LoadError(GetParam().asset).rfind(expected, 0), 0u) << LoadError(GetParam().asset);
    } else {
        EXPECT_EQ(LoadError(GetParam().asset), expected);
    }
}

// Each case changes one thing, and the path in its message shows where the check must report it:
// list lengths at the list, a bad value at its own index, and a minimum above its maximum at the
// section that holds both lists. The limits are tried with values far beyond them, up to the
// largest int.
INSTANTIATE_TEST_SUITE_P(
    EachFault, BrokenAssets,
    testing::Values(
        BrokenAsset{"brokenTileReference", "FabricBase",
                    [](Json& j) { j["levels"][3]["Prefab"][0]["Templates"][0] = "t/Missing"; },
                    "/levels/3/Prefab/0/Templates/0: template \"t/Missing\" does not resolve: no file "
                    "<root>/prefabs/t/Missing.json"},
        BrokenAsset{"fiveLevels", "FabricBase", [](Json& j) { j["levels"].erase(5); },
                    "/levels: holds 5 entries, needs at least 6 (one per level)"},
        BrokenAsset{"kindWithoutVariants", "FabricBase",
                    [](Json& j) { j["levels"][1]["Prefab"][1]["Templates"] = Json::array(); },
                    "/levels/1/Prefab/1/Templates: holds 0 entries, needs at least 1 (one variant per kind)"},
        BrokenAsset{"unknownKind", "FabricBase",
                    [](Json& j) { j["levels"][2]["Prefab"][0]["Name"] = "tile"; },
                    "/levels/2/Prefab/0/Name: unknown value \"tile\", expected one of Tile, Pickable, Enemy, "
                    "Player, Grass, Environment"},
        BrokenAsset{"kindOutOfRange", "FabricBase", [](Json& j) { j["levels"][2]["Prefab"][0]["Name"] = 6; },
                    "/levels/2/Prefab/0/Name: 6 is not a value of Tile, Pickable, Enemy, Player, Grass, "
                    "Environment"},
        BrokenAsset{"missingPlayerClass", "FabricBase", [](Json& j) { j["levels"][0].erase("playerClass"); },
                    "/levels/0/playerClass: required field is missing"},
        BrokenAsset{"brokenCameraReference", "PrefabsBase",
                    [](Json& j) { j["prefabs"][0]["Template"] = "t/Camra"; },
                    "/prefabs/0/Template: template \"t/Camra\" does not resolve: no file "
                    "<root>/prefabs/t/Camra.json"},
        BrokenAsset{"emptyEffectReference", "FxBase", [](Json& j) { j["Fxs"][0]["ParticleSystem"] = ""; },
                    "/Fxs/0/ParticleSystem: template \"\" does not resolve: no file <root>/prefabs/.json"},
        BrokenAsset{"clipWithoutName", "AudioBase", [](Json& j) { j["clips"][0].erase("Name"); },
                    "/clips/0/Name: required field is missing"},
        BrokenAsset{"fiveQuestTargets", "GameConfig", [](Json& j) { j["uiConfig"]["maxResource"].erase(0); },
                    "/uiConfig/maxResource: holds 5 entries, needs at least 6 (one per level)"},
        BrokenAsset{"fivePostProfiles", "GameConfig",
                    [](Json& j) {
                        // Five entries, one short of a full list, so the error belongs to the list
                        // and not to one of its entries.
                        j["environmentConfig"]["post"] = Json::array({{}, {}, {}, {}, {}});
                    },
                    "/environmentConfig/post: holds 5 entries, needs at least 6 (one per level)"},
        BrokenAsset{"minimumAboveMaximum", "GameConfig",
                    [](Json& j) { j["environmentConfig"]["minEnemyPerTile"][2] = 4; },
                    "/environmentConfig: minEnemyPerTile[2] = 4 is above maxEnemyPerTile[2] = 3"},
        BrokenAsset{"negativeCount", "GameConfig",
                    [](Json& j) { j["environmentConfig"]["maxGrassPerTile"] = {0, -1, 0, 0, 0, 0}; },
                    "/environmentConfig/maxGrassPerTile/1: must not be negative"},
        BrokenAsset{"fractionalCount", "GameConfig",
                    [](Json& j) {
                        // The valid document has no such list. Assigning index 4 straight away
                        // would create one with nulls in front, and those would be a different
                        // fault from the fraction meant here.
                        j["uiConfig"]["maxKilledEnemies"] = PerLevel(0);
                        j["uiConfig"]["maxKilledEnemies"][4] = 2.5;
                    },
                    "/uiConfig/maxKilledEnemies/4: expected an integer, found 2.5"},
        BrokenAsset{"millionEnemiesPerTile", "GameConfig",
                    [](Json& j) { j["environmentConfig"]["maxEnemyPerTile"][3] = 1000000; },
                    "/environmentConfig/maxEnemyPerTile/3: 1000000 is above the limit of 100"},
        BrokenAsset{"intMaxGrass", "GameConfig",
                    [](Json& j) { j["environmentConfig"]["maxGrassPerTile"] = PerLevel(2147483647); },
                    "/environmentConfig/maxGrassPerTile/0: 2147483647 is above the limit of 100"},
        BrokenAsset{"questBeyondItsLimit", "GameConfig",
                    [](Json& j) { j["uiConfig"]["maxResource"][0] = 2147483647; },
                    "/uiConfig/maxResource/0: 2147483647 is above the limit of 100000"},
        BrokenAsset{"speedBeyondFloat", "GameConfig", [](Json& j) { j["playerConfig"]["movingSpeed"] = 1e39; },
                    "/playerConfig/movingSpeed: expected a number within the float range, found 1e+39"},
        BrokenAsset{"speedBeyondDouble", "GameConfig",
                    [](Json& j) { j["playerConfig"]["movingSpeed"] = "<1e400>"; },
                    "/: is not valid JSON ("},
        BrokenAsset{"zeroSpeed", "GameConfig", [](Json& j) { j["playerConfig"]["movingSpeed"] = 0; },
                    "/playerConfig/movingSpeed: expected a number greater than 0, found 0"},
        BrokenAsset{"negativeStickDeviation", "GameConfig", [](Json& j) { j["uiConfig"]["stickDeviation"] = -20; },
                    "/uiConfig/stickDeviation: expected a number greater than 0, found -20"},
        BrokenAsset{"fogBeyondFloat", "GameConfig",
                    [](Json& j) {
                        // The first five profiles are empty objects and take defaults, so the only
                        // fault lies in the sixth and the path must end in index 5. The number
                        // -1e300 fits a double but not a float, so it gets through parsing and has
                        // to be caught at conversion.
                        j["environmentConfig"]["post"] = Json::array();
                        for (int level = 0; level < 5; ++level) j["environmentConfig"]["post"].push_back(Json::object());
                        j["environmentConfig"]["post"].push_back({{"fogDensity", -1e300}});
                    },
                    "/environmentConfig/post/5/fogDensity: expected a number within the float range, found -1e+300"},
        BrokenAsset{"deepValue", "GameConfig",
                    [](Json& j) {
                        Json deep = Json::array();
                        // Gives 101 nested arrays, well past the limit. The root object is level
                        // 1, uiConfig level 2 and the outermost array level 3, so 62 further steps
                        // reach level 65, the first that is too deep. That is why the expected
                        // pointer has 62 times "/0".
                        for (int i = 0; i < 100; ++i) deep = Json::array({deep});
                        j["uiConfig"]["stickDeviation"] = deep;
                    },
                    DeepPointer("/uiConfig/stickDeviation", 62) + ": nests deeper than 64 levels"},
        BrokenAsset{"arrayForASpeed", "GameConfig",
                    [](Json& j) { j["playerConfig"]["movingSpeed"] = Json::array({1, 2, 3}); },
                    "/playerConfig/movingSpeed: expected a number, found array"},
        BrokenAsset{"speedAsText", "GameConfig", [](Json& j) { j["playerConfig"]["movingSpeed"] = "fast"; },
                    "/playerConfig/movingSpeed: expected a number, found \"fast\""},
        BrokenAsset{"twoComponentVector", "GameConfig",
                    [](Json& j) {
                        // Two numbers in braces become an array, so the type is right and only the
                        // length is wrong.
                        j["playerConfig"]["cameraStartRotation"] = {50, 0};
                    },
                    "/playerConfig/cameraStartRotation: holds 2 numbers, expected 3"},
        BrokenAsset{"misspeltField", "GameConfig", [](Json& j) { j["uiConfig"]["stickDeviaton"] = 30; },
                    "/uiConfig/stickDeviaton: unknown field"},
        BrokenAsset{"notAnObject", "CommonParamsBase", [](Json& j) { j = Json::array(); },
                    "/: expected an object, found array"},
        BrokenAsset{"missingFile", "FxBase", [](Json& j) { j = nullptr; }, "/: cannot be opened"}),
    [](const testing::TestParamInfo<BrokenAsset>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace sixages::game
