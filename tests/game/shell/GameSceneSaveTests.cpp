// The game scene as the application runs it, with the project context's real storage bindings and the
// files in a test directory: play, save from the running game, restart the program, and play on.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/FrameLoop.h"
#include "engine/di/Context.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/shell/GameSetup.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"

#include "GameSceneFixture.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SavedGameScene : public GameSceneFixture {
protected:
    SavedGameScene() : GameSceneFixture(1) {}
    void SetUp() override {
        GameSceneFixture::SetUp();
        BackgroundCompletions::AddTo(loop);  // its handler has a fixed place in the frame
    }

    // The project context as the program builds it; starting it loads the saved game.
    static void StartProgram() { StartGameProject(SIXAGES_ASSETS_DIR); }
    void StopProgram() { StopGameProject(); }
    World& StartGameScene() { return *LoadGameScene(loop, kFrame).GetContainer().Resolve<World>(); }
    // The start pop-up's confirmation: play begins.
    static void Play(World& world) { world.NewEntity().Get<NewStageComponent>().Value = EGameStage::Play; }
    static Timer ClockOf(World& world) {
        return world.GetFilter<Inc<TimerComponent, UIdComponent>>().GetEntity(0).Get<TimerComponent>().Value;
    }
    // Runs frames until every background step has been handed back; fails after 20 s.
    void RunUntilSaved() {
        for (int i = 0; i < 20000 && BackgroundCompletions::Count() > 0; ++i) {
            loop.RunFrame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(BackgroundCompletions::Count(), 0u) << "the save did not finish";
    }
};

TEST_F(SavedGameScene, ASavedGameIsRestoredAfterARestartAndPlaysOn) {
    World& first = StartGameScene();
    Play(first);
    for (int i = 0; i < 600; ++i) loop.RunFrame(kFrame);
    first.NewEntity().Get<SaveGameEventComponent>();
    loop.RunFrame(kFrame);
    const Timer saved = ClockOf(first);
    ASSERT_GE(saved.ToInt(), 9) << "about ten seconds of play";
    RunUntilSaved();
    EXPECT_EQ(Text(Dir() / "gameState").rfind(R"({"SaveState":[{"Prefab":"MainCamera","Rotation":)", 0), 0u);

    StopProgram();
    StartProgram();
    World& restored = StartGameScene();
    Filter& uids = restored.GetFilter<Inc<UIdComponent>>();
    ASSERT_EQ(uids.GetEntitiesCount(), 2);
    Entity camera = restored.GetFilter<Inc<CameraComponent>>().GetEntity(0);
    EXPECT_EQ(camera, uids.GetEntity(0));
    EXPECT_FALSE(camera.Has<LinkComponent>()) << "no view before the first run";
    EXPECT_EQ(ClockOf(restored).ToInt(), saved.ToInt());
    EXPECT_EQ(restored.GetFilter<Inc<CreateNewEvolutionComponent>>().GetEntitiesCount(), 1)
        << "the level of the current evolution is asked for, as in a new game";
    EXPECT_EQ(restored.GetFilter<Inc<EvolutionLevelComponent>>().GetEntitiesCount(), 1);

    loop.RunFrame(kFrame);
    ASSERT_TRUE(camera.Has<LinkComponent>());
    EXPECT_NE(camera.Get<LinkComponent>().View.Get(), nullptr);
    loop.RunFrame(kFrame);
    EXPECT_EQ((All<EnvironmentComponent, LinkComponent>(restored).size()), 1u) << "the level is built";
    EXPECT_EQ(All<TileComponent>(restored).size(), 15u);
    EXPECT_EQ((All<TileComponent, LinkComponent>(restored).size()), 15u);
    const std::vector<Entity> players = All<PlayerComponent, LinkComponent>(restored);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(camera.Get<LinkComponent>().View->GetTransform().Parent(),
              &players[0].Get<LinkComponent>().View->GetTransform())
        << "the camera follows the player";
    EXPECT_EQ(ClockOf(restored).ToInt(), saved.ToInt()) << "paused until play starts";

    Play(restored);
    // 4.2 s of frames, less the few before the stage is Play.
    for (int i = 0; i < 250; ++i) loop.RunFrame(kFrame);
    EXPECT_EQ(restored.GetFilter<Inc<GameStageComponent>>().GetEntity(0).Get<GameStageComponent>().Value,
              EGameStage::Play);
    EXPECT_GE(ClockOf(restored).ToInt(), saved.ToInt() + 3) << "the clock goes on from the saved time";
    EXPECT_LE(ClockOf(restored).ToInt(), saved.ToInt() + 4);
    EXPECT_EQ((All<PlayerComponent, LinkComponent>(restored)), players) << "the level stays in play";
}

TEST_F(SavedGameScene, WithoutSavedFilesTheSceneStartsANewGame) {
    World& world = StartGameScene();
    EXPECT_EQ(world.GetFilter<Inc<CameraComponent>>().GetEntity(0).Get<UIdComponent>().Value, Uid(0));
    EXPECT_EQ(world.GetFilter<Inc<TimerComponent>>().GetEntity(0).Get<UIdComponent>().Value, Uid(1));
    EXPECT_FALSE(FileExists(Dir() / "gameState"));
}

}  // namespace
}  // namespace sixages::game
