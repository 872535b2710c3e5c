/*
 * Starts a level from an evolution request and checks what stands in the world after one run and
 * after two. The first run reads the level's configuration and creates entities without objects:
 * tiles, pools, environment and player, plus requests for the nine cells around the origin. The
 * second run gives those entities their objects, sets the player's class, lays the block out and
 * hangs the camera on the player. Configuration must therefore be set before the request is run,
 * and the transforms of the new entities can be read only after the second run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "EvolutionTestLevel.h"
#include "engine/render/PostProcessVolume.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/world/views/CameraView.h"

namespace sixages::game {
namespace {

using LevelConstruction = EvolutionTestLevel;

// Parameters: the level and its per-tile maxima of pickables, grass and enemies.
struct CountCase {
    // A maximum may be negative, which yields an empty pool just as zero does.
    int level, pickables, grass, enemies;
};
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << "level " << c.level << ": " << c.pickables << "/" << c.grass << "/" << c.enemies;
}
class LevelCounts : public EvolutionTestLevel, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LevelCounts, ALevelHasFifteenTilesAndPoolsOfTenTimesEachPerTileMaximum) {
    const CountCase c = GetParam();
    EnvironmentConfig& environment = config->environmentConfig;
    // Written before the run, since pool sizes are fixed when the level is built.
    environment.maxPickablePerTile[c.level] = c.pickables;
    environment.maxGrassPerTile[c.level] = c.grass;
    environment.maxEnemyPerTile[c.level] = c.enemies;
    StartEvolution(c.level, false);
    group.Run();

    // Clamped before the cast: for -1 the product is -10, which as an unsigned size would become a
    // huge number.
    EXPECT_EQ(All<PickableComponent>().size(), static_cast<std::size_t>(std::max(0, 10 * c.pickables)));
    EXPECT_EQ(All<GrassComponent>().size(), static_cast<std::size_t>(std::max(0, 10 * c.grass)));
    EXPECT_EQ(All<EnemyComponent>().size(), static_cast<std::size_t>(std::max(0, 10 * c.enemies)));
    EXPECT_EQ(All<TileComponent>().size(), 15u);
    EXPECT_EQ(All<EnvironmentComponent>().size(), 1u);
    EXPECT_EQ(All<PlayerComponent>().size(), 1u);
    for (Entity entity : All<FabricComponent>()) {
        EXPECT_EQ(entity.Get<FabricComponent>().Level, c.level);
        EXPECT_FALSE(entity.Has<UIdComponent>());
    }
    EXPECT_EQ(All<EvolutionLevelComponent>().at(0).Get<EvolutionLevelComponent>().Level, c.level);
    EXPECT_TRUE(All<CreateNewEvolutionComponent>().empty()) << "the event entity is gone";
}

// Test names are made from the level alone, so levels must not repeat here.
INSTANTIATE_TEST_SUITE_P(PerTileMaxima, LevelCounts,
                         ::testing::Values(CountCase{0, 3, 0, 2}, CountCase{5, 1, 4, 0},
                                           CountCase{2, -1, 2, 1}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

TEST_F(LevelConstruction, EntitiesStartPooledWithTheirKindAndTheFirstBlockIsRequested) {
    config->environmentConfig.maxPickablePerTile[1] = 1;
    config->environmentConfig.maxGrassPerTile[1] = 1;
    config->environmentConfig.maxEnemyPerTile[1] = 1;
    // Set for this level alone, so reading it back from the camera's volume shows which level's
    // settings were applied.
    config->environmentConfig.post[1].saturation = -0.5f;
    StartEvolution(1, false);
    group.Run();

    for (Entity tile : All<TileComponent>()) {
        const auto& c = tile.Get<TileCoordinateComponent>();
        // Outside the requested block of -1 to 1, so a pooled tile cannot be mistaken for one in a
        // cell.
        EXPECT_EQ(c.X, -100);
        EXPECT_EQ(c.Z, -100);
        EXPECT_TRUE(tile.Has<IsAvailable>() && tile.Has<IsNewTileComponent>() &&
                    tile.Has<MoveInPoolComponent>());
        const auto& contents = tile.Get<TilesEntitiesComponent>();
        EXPECT_TRUE(contents.Enemies.empty() && contents.Grass.empty() && contents.Pickable.empty());
        EXPECT_EQ(tile.Get<FabricComponent>().Value, EFabricsName::Tile);
        EXPECT_FALSE(tile.Has<LinkComponent>()) << "its object comes in the next run";
    }
    for (Entity pooled : All<IsAvailable>()) EXPECT_TRUE(pooled.Has<MoveInPoolComponent>());
    // Fifteen tiles and ten of each kind; the player and the environment are not among them.
    EXPECT_EQ(All<IsAvailable>().size(), 15u + 10 + 10 + 10);
    // A second component, distinct from IsAvailable, which the first tuft must carry as well.
    EXPECT_TRUE(All<GrassComponent>().at(0).Has<IsAvailableComponent>());

    const Entity player = Player();
    // The build starts the player as Melee; IsNewPlayerClassComponent marks the class as still to
    // be settled in the next run.
    EXPECT_EQ(player.Get<PlayerClassComponent>().PlayerClass, EPlayerClass::Melee);
    EXPECT_TRUE(player.Get<PlayerTargetsComponent>().Enemies2.empty());
    EXPECT_TRUE(player.Has<IsNewPlayerComponent>() && player.Has<IsNewPlayerClassComponent>() &&
                player.Has<PlayerLookNewTargetComponent>());
    EXPECT_EQ(All<EnvironmentComponent>().at(0).Get<PrefabComponent>().Value, "Environment");

    EXPECT_TRUE(Camera().Has<CameraChangePlayerComponent>());
    EXPECT_EQ(ViewOf<CameraView>(Camera()).PostProcessVolume().Profile().saturation, -0.5f);
    // Kept in the order of the entities, so the comparison also catches a repeated cell or a
    // changed order, with x running outermost and z innermost.
    std::vector<std::pair<int, int>> requested;
    for (Entity request : All<TileNewCoordinateComponent>()) {
        requested.emplace_back(request.Get<TileNewCoordinateComponent>().X,
                               request.Get<TileNewCoordinateComponent>().Z);
    }
    const std::vector<std::pair<int, int>> block = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0},
                                                    {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    EXPECT_EQ(requested, block);
}

// Parameters: the level and the class its fabric entry gives the player.
struct ClassCase {
    int level;
    EPlayerClass playerClass;
};
class ClassStep : public EvolutionTestLevel, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassStep, TheRunAfterTheBuildGivesTheClassLaysTheBlockOutAndHangsTheCameraOnThePlayer) {
    config->playerConfig.cameraStartPosition = {1, 7, -4};
    // Gives the level ten pickables; with no bake they all stay pooled, so parked objects other
    // than tiles are checked too.
    config->environmentConfig.maxPickablePerTile[GetParam().level] = 1;
    StartEvolution(GetParam().level, false);
    group.Run();
    const Entity player = Player();
    // Pins the state between the two runs, so a level 5 player is seen to change from Melee to
    // Gunfire.
    ASSERT_EQ(player.Get<PlayerClassComponent>().PlayerClass, EPlayerClass::Melee) << "until the class step";
    group.Run();

    EXPECT_EQ(player.Get<PlayerClassComponent>().PlayerClass, GetParam().playerClass);
    EXPECT_FALSE(player.Has<IsNewPlayerClassComponent>());
    Transform& camera = TransformOf(Camera());
    EXPECT_EQ(camera.Parent(), &TransformOf(player));
    EXPECT_TRUE(Near(camera.Position(), {1, 7, -4}));
    EXPECT_TRUE(Near(camera.LocalPosition(), {1, 7, -4})) << "the player stands at the origin";
    EXPECT_FALSE(Camera().Has<CameraChangePlayerComponent>());

    const Transform& environment = TransformOf(All<EnvironmentComponent>().at(0));
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            const Entity tile = TileAt(x, z);
            // Stops here when a cell is empty, because the lines below need the tile's object.
            ASSERT_FALSE(tile.IsNull());
            // Cells are 20 units wide: (-1, 1) lies at (-20, 0, 20).
            EXPECT_EQ(TransformOf(tile).Position(), (Vector3{20.0f * x, 0, 20.0f * z}));
            EXPECT_EQ(TransformOf(tile).Parent(), &environment);
        }
    }
    // Limited to linked entities, since one without an object has no transform to read.
    for (Entity pooled : All<IsAvailable, LinkComponent>())
        EXPECT_EQ(TransformOf(pooled).Position(), kParkingPosition);
    // Fifteen tiles less the nine laid out.
    EXPECT_EQ((All<TileComponent, IsAvailable>().size()), 6u);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastLevel, ClassStep,
                         ::testing::Values(ClassCase{0, EPlayerClass::Melee},
                                           ClassCase{5, EPlayerClass::Gunfire}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace sixages::game
