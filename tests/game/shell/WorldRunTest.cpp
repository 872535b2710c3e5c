// The streamed world as the game runs it headless, on the real content of assets/: the project context
// with its storage in a test directory, the "Game" scene started by its context, play started as the start
// pop-up starts it, and the player's object moved from tile to tile, so that the tile triggers, the
// streaming, the rebuilds, the population and the evolutions all happen through the engine's frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/app/FrameLoop.h"
#include "engine/di/Context.h"
#include "engine/ecs/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/shell/GameSetup.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/world/config/GameConfig.h"
#include "game/world/views/TileView.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSteps = 100;

using Cell = std::pair<int, int>;

const Cell kDirections[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

class WorldRun : public GameSceneFixture {
protected:
    WorldRun() : GameSceneFixture(3) {}
    void SetUp() override {
        GameSceneFixture::SetUp();
        config = ProjectContext::Get().GetContainer().Resolve<IGameConfig>();
        world = LoadGameScene(loop, kFrame).GetContainer().Resolve<World>().get();
    }

    // The start pop-up's confirmation; the next run starts the intro and the stage becomes Play.
    void Play() { EcsExtensions::StartPlay(*world); }
    // The finish pop-up's evolution: the level into the player progress, then the teardown and build.
    void Evolve(int level) {
        ProjectContext::Get()
            .GetContainer()
            .Resolve<ICommonPlayerDataService<CommonPlayerData>>()
            ->GetData()
            ->CurrentLevel = level;
        const Entity event = world->NewEntity();
        event.Get<DestroyPreviousEvolutionComponent>();
        event.Get<CreateNewEvolutionComponent>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }

    Transform& ViewTransform(Entity entity) { return entity.Get<LinkComponent>().View->GetTransform(); }
    Transform& PlayerTransform() { return ViewTransform(All<PlayerComponent, LinkComponent>(*world).at(0)); }
    // Laid-out tiles by cell.
    std::map<Cell, Entity> LaidOut() {
        std::map<Cell, Entity> tiles;
        for (Entity tile :
             world->GetFilter<Inc<TileComponent, TileCoordinateComponent>, Exc<IsAvailable>>().Each()) {
            const auto& c = tile.Get<TileCoordinateComponent>();
            tiles.emplace(Cell{c.X, c.Z}, tile);
        }
        return tiles;
    }
    // Puts the player's object on the middle of the cell's tile (cells are as wide as a tile's ground) and
    // runs one frame with a physics step: the contact, then the run that handles its requests.
    void StepTo(Cell cell) {
        const Entity tile = All<TileComponent, LinkComponent>(*world).at(0);
        const float size =
            dynamic_cast<TileView&>(*tile.Get<LinkComponent>().View).GetMesh().GetBounds().Size().x;
        Transform& player = PlayerTransform();
        player.SetPosition({size * cell.first, player.Position().y, size * cell.second});
        loop.RunFrame(FrameLoop::kFixedStep);
    }
    std::set<int> SceneObjectIds() {
        std::set<int> ids;
        const Scene& scene = *SceneManager::Main().GetSceneByName("Game");
        for (int i = 0; i < scene.RootCount(); ++i) Collect(scene.GetRoot(i).GetTransform(), ids);
        return ids;
    }
    static void Collect(const Transform& transform, std::set<int>& ids) {
        ids.insert(transform.GetSceneObject().InstanceId());
        for (int i = 0; i < transform.ChildCount(); ++i) Collect(transform.GetChild(i), ids);
    }

    std::shared_ptr<IGameConfig> config;
    World* world = nullptr;
};

std::vector<Cell> BlockAround(Cell c) {
    std::vector<Cell> block;
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) block.emplace_back(c.first + a, c.second + b);
    }
    return block;
}

std::vector<Cell> CellsOf(const std::map<Cell, Entity>& tiles) {
    std::vector<Cell> cells;
    for (const auto& [cell, tile] : tiles) cells.push_back(cell);
    return cells;
}

TEST_F(WorldRun, AHundredStepsKeepTheBlockUnderThePlayerFromThePoolsPopulatingEachNewTileOnce) {
    Frames(2);
    Play();
    Frames(2);  // the first contact with the centre tile: the first bake and population
    std::map<Cell, Entity> tiles = LaidOut();
    ASSERT_EQ(CellsOf(tiles), BlockAround({0, 0}));
    std::map<std::int32_t, TilesEntitiesComponent> populated;  // by tile entity index
    for (const auto& [cell, tile] : tiles) {
        ASSERT_FALSE(tile.Has<SpawnEnvironmentComponent>()) << "populated after the first bake";
        populated[tile.Index()] = tile.Get<TilesEntitiesComponent>();
    }
    const std::set<int> objects = SceneObjectIds();
    const EnvironmentConfig& counts = config->GetEnvironmentConfig();
    const std::pair<int, int> grass{counts.minGrassPerTile.at(0), counts.maxGrassPerTile.at(0)};
    ASSERT_GT(grass.first, 0) << "the first age's grass shows each population";

    std::mt19937 walk(11);
    std::set<int> directions;
    Cell at{0, 0};
    for (int step = 0; step < kSteps; ++step) {
        const int d = static_cast<int>(walk() % 8);
        directions.insert(d);
        at = {at.first + kDirections[d].first, at.second + kDirections[d].second};
        StepTo(at);

        const std::map<Cell, Entity> now = LaidOut();
        ASSERT_EQ(CellsOf(now), BlockAround(at)) << "step " << step;
        ASSERT_LE(All<TileComponent>(*world).size(), 15u);
        for (const auto& [cell, tile] : now) {
            ASSERT_FALSE(tile.Has<SpawnEnvironmentComponent>()) << "populated after its bake, step " << step;
            const auto& contents = tile.Get<TilesEntitiesComponent>();
            const auto before = tiles.find(cell);
            if (before != tiles.end() && before->second == tile) {
                const TilesEntitiesComponent& first = populated.at(tile.Index());
                ASSERT_TRUE(contents.Enemies == first.Enemies && contents.Grass == first.Grass &&
                            contents.Pickable == first.Pickable)
                    << "populated once while it stays, step " << step;
            } else {
                ASSERT_FALSE(tile.Has<TileBakedComponent>())
                    << "the population takes the mark, step " << step;
                ASSERT_GE(contents.Grass.size(), static_cast<std::size_t>(grass.first)) << "step " << step;
                ASSERT_LT(contents.Grass.size(), static_cast<std::size_t>(grass.second)) << "step " << step;
                populated[tile.Index()] = contents;
            }
        }
        tiles = now;
        Frames(1);  // the parts go to their tiles, the returned objects to the parking place
        ASSERT_EQ(SceneObjectIds(), objects) << "step " << step;
    }
    EXPECT_EQ(directions.size(), 8u) << "every direction walked";
}

TEST_F(WorldRun, SixEvolutionsThroughEveryAgeLeaveNothingOfAPreviousLevelButGrass) {
    Frames(2);
    std::size_t grass = All<GrassComponent>(*world).size();
    for (int evolution = 1; evolution <= 6; ++evolution) {
        Play();
        Frames(2);
        StepTo({1, 0});  // a populated block and a returned column for the teardown
        Frames(1);
        const int level = evolution % 6;
        Evolve(level);
        Frames(2);

        const EnvironmentConfig& counts = config->GetEnvironmentConfig();
        EXPECT_EQ(All<TileComponent>(*world).size(), 15u) << "level " << level;
        EXPECT_EQ(All<EnemyComponent>(*world).size(), 10u * counts.maxEnemyPerTile.at(level))
            << "level " << level;
        EXPECT_EQ(All<PickableComponent>(*world).size(), 10u * counts.maxPickablePerTile.at(level))
            << "level " << level;
        EXPECT_EQ(All<EnvironmentComponent>(*world).size(), 1u) << "level " << level;
        EXPECT_EQ(All<PlayerComponent>(*world).size(), 1u) << "level " << level;
        grass += 10u * counts.maxGrassPerTile.at(level);
        EXPECT_EQ(All<GrassComponent>(*world).size(), grass) << "the grass of every level stays";
        for (Entity entity : All<FabricComponent>(*world)) {
            EXPECT_TRUE(entity.Has<GrassComponent>() || entity.Get<FabricComponent>().Level == level)
                << "level " << level;
        }
        EXPECT_EQ(All<CameraComponent>(*world).size(), 1u);
        EXPECT_EQ(ViewTransform(All<CameraComponent>(*world).at(0)).Parent(), &PlayerTransform());
        std::size_t views = 0;
        const Scene& scene = *SceneManager::Main().GetSceneByName("Game");
        for (int i = 0; i < scene.RootCount(); ++i) {
            for (const auto* view : scene.GetRoot(i).GetComponentsInChildren<LinkableView>(true)) {
                ++views;
                EXPECT_TRUE(view->GetEntity().IsAlive()) << "an object of a torn-down entity is left";
            }
        }
        EXPECT_GT(views, 0u);
    }
}

}  // namespace
}  // namespace sixages::game
