/*
 * Tests lookups on configuration objects built directly in code, without files or loaders. With
 * fills one list of an asset and SixLevels builds a table of levels; the tests then call Get and
 * compare the path found or, through MessageOf, the error text. They fix the rules callers depend
 * on: names are case-sensitive, the first match wins, variants are drawn from the shared random
 * generator, and a level outside the table is a different error from a missing name. The last test
 * pins the default values of a new GameConfig.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/world/config/AudioBase.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

// Catches only std::runtime_error, the type of a failed name lookup. An std::out_of_range is a
// logic error and would pass through, failing the test instead of being compared as a message.
std::string MessageOf(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

// An asset holding just `entries` in its list `field`.
template <class Base, class Entries>
Base With(Entries Base::*field, Entries entries) {
    // A braced list cannot take part in template deduction, so both types come from the member
    // pointer alone. This is what lets callers pass the entries as plain nested braces.
    Base base;
    base.*field = std::move(entries);
    return base;
}

// Six levels; level i builds only tiles "L<i>/Tile" and, except on level 3, grass "L<i>/Grass".
FabricBase SixLevels() {
    FabricBase base;
    for (int level = 0; level < kLevelCount; ++level) {
        const std::string prefix = "L" + std::to_string(level) + "/";
        FabricBase::LevelPrefabs entry;
        entry.playerClass = level >= 4 ? EPlayerClass::Gunfire : EPlayerClass::Melee;
        entry.Prefab.push_back({EFabricsName::Tile, {{prefix + "Tile"}}});
        // The gap on level 3 gives the missing-key cases a kind that exists on the other levels
        // but not on this one, so a lookup that fell back to another level would be caught.
        if (level != 3) {
            entry.Prefab.push_back({EFabricsName::Grass, {{prefix + "Grass"}}});
        }
        base.levels.push_back(entry);
    }
    return base;
}

// The lookup builds its own asset when called, so the cases share no state.
struct MissingKey {
    const char* what;
    std::function<void()> lookup;
    const char* message;
};

void PrintTo(const MissingKey& c, std::ostream* out) {
    *out << c.what;
}

class ConfigLookups : public testing::TestWithParam<MissingKey> {};

TEST_P(ConfigLookups, FailWithTheAssetMessageFollowedByTheKey) {
    EXPECT_EQ(MessageOf(GetParam().lookup), GetParam().message);
}

// The keys "maincamera" and "Collect" differ from existing names only in case and must still be
// missing. Enemy has no entry on any level, whereas grass is missing on level 3 alone.
INSTANTIATE_TEST_SUITE_P(
    EachAsset, ConfigLookups,
    testing::Values(
        MissingKey{"prefab",
                   [] {
                       With(&PrefabsBase::prefabs, {{"MainCamera", {"MainCamera"}}}).Get("Camera");
                   },
                   "[PrefabsBase] Can't find prefab with name: Camera"},
        MissingKey{"prefabCase",
                   [] {
                       With(&PrefabsBase::prefabs, {{"MainCamera", {"MainCamera"}}}).Get("maincamera");
                   },
                   "[PrefabsBase] Can't find prefab with name: maincamera"},
        MissingKey{"fx",
                   [] {
                       With(&FxBase::Fxs, {{"Shoot", {"fx/Shoot"}}}).Get("Hit");
                   },
                   "[FxBase] Can't find FX with name: Hit"},
        MissingKey{"audio",
                   [] {
                       With(&AudioBase::clips, {{"collect", {"Sound/Fx/collect"}}}).Get("Collect");
                   },
                   "[AudioBase] Can't find AudioClip with name: Collect"},
        MissingKey{"grass", [] { SixLevels().Get(EFabricsName::Grass, 3); },
                   "[FabricBase] Couldn't find prefab with name : Grass"},
        MissingKey{"enemy", [] { SixLevels().Get(EFabricsName::Enemy, 0); },
                   "[FabricBase] Couldn't find prefab with name : Enemy"}),
    [](const testing::TestParamInfo<MissingKey>& info) { return std::string(info.param.what); });

// The value "c" must never appear, as its name repeats the first entry's, while "rock" between
// them is a name of its own.
TEST(NamedLookup, TheFirstOfEqualNamesWinsAndCaseMatters) {
    const auto prefabs = With(&PrefabsBase::prefabs, {{"Rock", {"a"}}, {"rock", {"b"}}, {"Rock", {"c"}}});
    EXPECT_EQ(prefabs.Get("Rock").path, "a");
    EXPECT_EQ(prefabs.Get("rock").path, "b");
    const auto fxs = With(&FxBase::Fxs, {{"Shoot", {"fx/1"}}, {"Shoot", {"fx/2"}}});
    EXPECT_EQ(fxs.Get("Shoot").path, "fx/1");
    const auto audio = With(&AudioBase::clips, {{"hit", {"Sound/Fx/hit1"}}, {"hit", {"Sound/Fx/hit2"}}});
    EXPECT_EQ(audio.Get("hit").path, "Sound/Fx/hit1");
}

TEST(FabricBase, LevelFiveUsesTheSixthEntry) {
    const FabricBase base = SixLevels();
    EXPECT_EQ(base.Get(EFabricsName::Tile, 5).path, "L5/Tile");
    EXPECT_EQ(base.Get(EFabricsName::Grass, 5).path, "L5/Grass");
    EXPECT_EQ(base.GetPlayerClass(5), EPlayerClass::Gunfire);
    EXPECT_EQ(base.GetPlayerClass(0), EPlayerClass::Melee);
}

TEST(FabricBase, TheFirstEntryOfAKindWins) {
    FabricBase base = SixLevels();
    // Level 2 now has two tile entries with one variant each. If Get drew from both together,
    // twenty draws would almost surely produce "late" at least once, so the loop tells that apart
    // from using the first entry alone.
    base.levels[2].Prefab.push_back({EFabricsName::Tile, {{"late"}}});
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(base.Get(EFabricsName::Tile, 2).path, "L2/Tile");
    }
}

TEST(FabricBase, DrawsEveryVariantAndRepeatsWithTheSeed) {
    FabricBase base = SixLevels();
    // Paths of one letter make each draw one character of the sequence, so the set of its
    // characters is the set of variants drawn. With 60 draws from three variants, a missing one is
    // practically impossible under an even choice.
    base.levels[1].Prefab[0].Templates = {{"a"}, {"b"}, {"c"}};
    const auto draws = [&] {
        std::string sequence;
        for (int draw = 0; draw < 60; ++draw) {
            sequence += base.Get(EFabricsName::Tile, 1).path;
        }
        return sequence;
    };
    Random::InitState(7);
    const std::string first = draws();
    EXPECT_EQ(std::set<char>(first.begin(), first.end()), (std::set<char>{'a', 'b', 'c'}));
    // Setting the same seed again restarts the generator, so the second sequence must equal the
    // first, draw by draw.
    Random::InitState(7);
    EXPECT_EQ(draws(), first);
}

// Checks both ends: 6 is the first index past the table and -1 lies before it. The exception type
// differs from the std::runtime_error of a missing kind, so callers can tell the two apart.
TEST(FabricBase, ALevelOutsideTheTableIsAnIndexError) {
    const FabricBase base = SixLevels();
    EXPECT_THROW(base.Get(EFabricsName::Tile, 6), std::out_of_range);
    EXPECT_THROW(base.Get(EFabricsName::Tile, -1), std::out_of_range);
    EXPECT_THROW(base.GetPlayerClass(6), std::out_of_range);
}

TEST(GameConfig, ANewAssetStartsWithTheDefaults) {
    const GameConfig config;
    const IGameConfig& asset = config;
    // Comparing addresses shows that the interface hands out the config's own section and not a
    // copy.
    EXPECT_EQ(&asset.GetPlayerConfig(), &config.playerConfig);
    EXPECT_EQ(asset.GetPlayerConfig().movingSpeed, 2.0f);
    EXPECT_EQ(asset.GetPlayerConfig().startPlayerPositionY, 0.9f);
    EXPECT_EQ(asset.GetPlayerConfig().cameraStartPosition, (Vector3{0, 6, -3}));
    EXPECT_EQ(asset.GetPlayerConfig().cameraStartRotation, (Vector3{50, 0, 0}));
    const EnvironmentConfig& environment = asset.GetEnvironmentConfig();
    for (const auto* counts :
         {&environment.minPickablePerTile, &environment.maxPickablePerTile, &environment.minEnemyPerTile,
          &environment.maxEnemyPerTile, &environment.minGrassPerTile, &environment.maxGrassPerTile}) {
        EXPECT_EQ(*counts, std::vector<int>(6, 0));
    }
    EXPECT_EQ(environment.post.size(), 6u);
    const UIConfig& ui = asset.GetUIConfig();
    EXPECT_EQ(ui.stickDeviation, 20.0f);
    EXPECT_EQ(ui.maxResource[0], 10);
    EXPECT_EQ(ui.maxKilledEnemies[0], 5);
    EXPECT_EQ(ui.maxResource[5], 50);
    EXPECT_EQ(ui.maxKilledEnemies[5], 50);
}

}  // namespace
}  // namespace sixages::game
