/*
 * Populates laid-out tiles through the full system group and checks what lands on them: how many
 * pickables, enemies and tufts, where they go and how they are turned. The tests share one
 * sequence: per-tile bounds, level, pools, placement, a run that lays the tiles out, then a bake
 * and a run that populates them. Bounds and pools come before the runs that read them, and the
 * bake follows the layout because population waits for it. Results are read from the tile's
 * contents lists and from the components that ask a later step to place an entity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>

#include "ParamNames.h"
#include "WorldTestLevel.h"
#include "engine/core/Random.h"
#include "engine/nav/NavGround.h"
#include "engine/scene/SceneObject.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {
namespace {

using EnvironmentSpawning = WorldTestLevel;

// Matches the integer draw from 0 to 180 with 180 excluded: 0 and 179 pass, 12.5 and 180 fail.
bool IsWholeDegree(float degrees) {
    return degrees == std::floor(degrees) && degrees >= 0 && degrees <= 179;
}

// Parameters: the level's enemy bounds and the counts the nine tiles of a block may get.
struct CountCase {
    // max is excluded unless it equals min: 1 and 3 allow 1 or 2, while 2 and 2 give exactly 2.
    int min, max;
    // Compared as a whole, so a count that fails to show up breaks the case just as an unexpected
    // one does.
    std::set<std::size_t> counts;
};
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.min << " to " << c.max;
}
class SpawnCounts : public WorldTestLevel, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SpawnCounts, EachTileDrawsItsCountWithTheMaximumExcluded) {
    SetPerTile("Enemy", GetParam().min, GetParam().max);
    MakeLevel(9);
    // Three per tile, above the highest count of 2, so a short pool cannot lower a result.
    MakePool("Enemy", 27);
    LayOutAndPopulateBlock();
    std::set<std::size_t> seen;
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) seen.insert(TileAt(x, z).Get<TilesEntitiesComponent>().Enemies.size());
    }
    // The fixed seed makes the 1-or-2 case show both counts over nine tiles.
    EXPECT_EQ(seen, GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(EnemyBounds, SpawnCounts,
                         ::testing::Values(CountCase{1, 3, {1, 2}}, CountCase{2, 2, {2}},
                                           CountCase{0, 0, {0}}),
                         [](const auto& info) {
                             return "min" + std::to_string(info.param.min) + "_max" +
                                    std::to_string(info.param.max);
                         });

TEST_F(EnvironmentSpawning, KindsWithoutACountDrawNothingAndGrassDrawsOffsetsThenYawPerTuft) {
    SetPerTile("Grass", 2, 3);
    MakeLevel(1);
    MakePool("Pickable", 2);
    MakePool("Enemy", 2);
    MakePool("Grass", 3);
    Place(1, 0);
    group.Run();
    // Seeded after the layout run, so the replay below starts at the first draw of the population
    // run.
    Random::InitState(99);
    Bake();
    group.Run();

    const auto& contents = TileAt(1, 0).Get<TilesEntitiesComponent>();
    EXPECT_TRUE(contents.Pickable.empty() && contents.Enemies.empty());
    ASSERT_EQ(contents.Grass.size(), 2u);
    Random::InitState(99);
    // This call also uses up the grass count's draw, which keeps the offsets that follow in step
    // with the spawner.
    ASSERT_EQ(Random::Range(2, 3), 2) << "the counts of 0 to 0 draw nothing";
    for (Entity grass : contents.Grass) {
        const float dx = Random::Range(-10.0f, 10.0f);
        const float dz = Random::Range(-10.0f, 10.0f);
        // Integer arguments pick the overload that excludes the maximum, so the yaw is a whole
        // degree up to 179.
        const float yaw = static_cast<float>(Random::Range(0, 180));
        // The cell (1, 0) is centred on x = 20, so a dx of -3 gives x = 17.
        EXPECT_EQ(grass.Get<TargetPositionComponent>().Value, (Vector3{20 + dx, 0, dz}));
        EXPECT_EQ(grass.Get<TargetRotationComponent>().Rotation, (Vector3{-90, yaw, 0}));
        EXPECT_EQ(grass.Get<IsNewPartTileComponent>().Parent.Get(), &TransformOf(TileAt(1, 0)));
        EXPECT_FALSE(grass.Has<IsAvailable>());
    }
    EXPECT_EQ((All<PickableComponent, IsAvailable>().size()), 2u);
    EXPECT_EQ((All<EnemyComponent, IsAvailable>().size()), 2u);
}

TEST_F(EnvironmentSpawning, ATileWithNoNavigationSurfaceNearGetsGrassButNoPickablesOrEnemies) {
    for (const char* kind : {"Pickable", "Enemy", "Grass"}) SetPerTile(kind, 1, 2);
    MakeLevel(1);
    MakePool("Pickable", 1);
    MakePool("Enemy", 1);
    MakePool("Grass", 1);
    Place(0, 0);
    group.Run();
    // Taken away between layout and bake, so the rebuilt surface has no ground to cover while the
    // tile itself stays laid out.
    DestroyImmediate(*TransformOf(TileAt(0, 0)).GetSceneObject().Find("Ground")->GetComponent<NavGround>());
    Bake();
    group.Run();
    const auto& contents = TileAt(0, 0).Get<TilesEntitiesComponent>();
    EXPECT_TRUE(contents.Pickable.empty());
    EXPECT_TRUE(contents.Enemies.empty());
    EXPECT_EQ(contents.Grass.size(), 1u);
    EXPECT_FALSE(TileAt(0, 0).Has<SpawnEnvironmentComponent>()) << "populated all the same";
}

TEST_F(EnvironmentSpawning, PickablesAndEnemiesStandOnTheSurfaceOfTheirTilePickablesWithAYawEnemiesUnturned) {
    for (const char* kind : {"Pickable", "Enemy"}) SetPerTile(kind, 2, 3);
    MakeLevel(9);
    MakePool("Pickable", 18);
    MakePool("Enemy", 18);
    LayOutAndPopulateBlock();
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            const Entity tile = TileAt(x, z);
            const auto& contents = tile.Get<TilesEntitiesComponent>();
            ASSERT_EQ(contents.Pickable.size() + contents.Enemies.size(), 4u);
            for (const auto* list : {&contents.Pickable, &contents.Enemies}) {
                for (Entity e : *list) {
                    const Vector3 at = e.Get<TargetPositionComponent>().Value;
                    // Half the 20-unit tile: at x = 1 the allowed span is 10 to 30.
                    EXPECT_LE(std::abs(at.x - 20.0f * x), 10.0f);
                    EXPECT_LE(std::abs(at.z - 20.0f * z), 10.0f);
                    EXPECT_NEAR(at.y, 0.0f, 0.5f) << "on the ground's surface";
                    EXPECT_EQ(e.Get<IsNewPartTileComponent>().Parent.Get(), &TransformOf(tile));
                    EXPECT_FALSE(e.Has<IsAvailable>());
                }
            }
            for (Entity pickable : contents.Pickable) {
                const Vector3 turn = pickable.Get<TargetRotationComponent>().Rotation;
                EXPECT_TRUE(turn.x == 0 && turn.z == 0 && IsWholeDegree(turn.y)) << turn.y;
            }
            for (Entity enemy : contents.Enemies) {
                EXPECT_TRUE(enemy.Has<IsNewEnemyComponent>());
                EXPECT_FALSE(enemy.Has<TargetRotationComponent>());
            }
        }
    }
}

TEST_F(EnvironmentSpawning, ATileIsPopulatedOncePerStayAndAfreshWhenLaidOutAgain) {
    SetPerTile("Grass", 1, 2);
    MakeLevel(1);
    MakePool("Grass", 3);
    Place(0, 0);
    group.Run();
    Bake();
    group.Run();
    const Entity tile = TileAt(0, 0);
    // A copy, since the list in the component is read again after later runs.
    const auto first = tile.Get<TilesEntitiesComponent>().Grass;
    ASSERT_EQ(first.size(), 1u);

    Bake();
    group.Run();
    EXPECT_EQ(tile.Get<TilesEntitiesComponent>().Grass, first);
    EXPECT_EQ((All<GrassComponent, IsAvailable>().size()), 2u);

    // The level has a single tile, so one run must return it to the pool before the next can place
    // it again.
    Remove(0, 0);
    group.Run();
    Place(0, 0);
    group.Run();
    Bake();
    group.Run();
    ASSERT_EQ(TileAt(0, 0), tile);
    EXPECT_EQ(tile.Get<TilesEntitiesComponent>().Grass.size(), 1u);
    EXPECT_EQ((All<GrassComponent, IsAvailable>().size()), 2u) << "its first tuft went back, another came";
}

}  // namespace
}  // namespace sixages::game
