// The game scene as the application runs it, with the project context's real storage bindings and the
// files in a test directory: play, save from the running game, restart the program, and play on.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <utility>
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
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"
#include "game/world/views/PlayerView.h"

#include "GameSceneFixture.h"

namespace sixages::game {
namespace {

// The frame step in seconds: 600 frames make ten seconds of game time, 60 make one.
constexpr float kFrame = 1.0f / 60.0f;

// Each test begins with the project context already started by SetUp. A test that puts a save file
// in place must therefore stop the program and start it again, and must leave it started, since
// TearDown stops it once more.
class SavedGameScene : public GameSceneFixture {
protected:
    SavedGameScene() : GameSceneFixture(1) {}
    void SetUp() override {
        GameSceneFixture::SetUp();
        // RunUntilSaved relies on frames of this loop to hand background steps back, so the
        // handler has to be on the loop before a test saves.
        BackgroundCompletions::AddTo(loop);  // its handler has a fixed place in the frame
    }

    // The project context as the program builds it; starting it loads the saved game.
    static void StartProgram() { StartGameProject(SIXAGES_ASSETS_DIR); }
    // Only the project context ends here. The loop with its handlers, the clock, the random state
    // and the test directory carry over into the next start.
    void StopProgram() { StopGameProject(); }
    // Only a reference is kept, not the resolved pointer, so the world must not be used after
    // StopProgram.
    World& StartGameScene() { return *LoadGameScene(loop, kFrame).GetContainer().Resolve<World>(); }
    // The start pop-up's confirmation: play begins.
    static void Play(World& world) { world.NewEntity().Get<NewStageComponent>().Value = EGameStage::Play; }
    // Returns a copy, so a value read at the save stays put while later frames move the clock on.
    // It takes the first match and needs at least one entity with a timer and an id.
    static Timer ClockOf(World& world) {
        return world.GetFilter<Inc<TimerComponent, UIdComponent>>().GetEntity(0).Get<TimerComponent>().Value;
    }
    // Runs frames until every background step has been handed back; fails after 20 s.
    void RunUntilSaved() {
        // The 1 ms sleep gives the background work time to go on between frames, and 20000 rounds
        // of it make the limit. These frames also run the game, so anything to be compared with
        // the save must be read before this call.
        for (int i = 0; i < 20000 && BackgroundCompletions::Count() > 0; ++i) {
            loop.RunFrame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this function; the calling test still goes on to its next
        // check.
        ASSERT_EQ(BackgroundCompletions::Count(), 0u) << "the save did not finish";
    }
};

TEST_F(SavedGameScene, ASavedGameIsRestoredAfterARestartAndPlaysOn) {
    World& first = StartGameScene();
    Play(first);
    // Ten seconds of frames, but the check below asks for 9, because the clock stands still in the
    // first frames, before the stage is Play.
    for (int i = 0; i < 600; ++i) loop.RunFrame(kFrame);
    // Get adds the component to the new entity, which is the whole request; the next frame lets
    // the systems act on it. The clock is read straight after that frame, before RunUntilSaved
    // moves it further.
    first.NewEntity().Get<SaveGameEventComponent>();
    loop.RunFrame(kFrame);
    const Timer saved = ClockOf(first);
    ASSERT_GE(saved.ToInt(), 9) << "about ten seconds of play";
    RunUntilSaved();
    // Searching backwards from position 0 can match only at the start, so the result is 0 when the
    // file begins with this text and npos otherwise.
    EXPECT_EQ(Text(Dir() / "gameState").rfind(R"({"SaveState":[{"Prefab":"MainCamera","Rotation":)", 0), 0u);

    StopProgram();
    StartProgram();
    World& restored = StartGameScene();
    Filter& uids = restored.GetFilter<Inc<UIdComponent>>();
    // The camera and the clock are the two entities with an id. The count is checked before
    // entities are taken by index.
    ASSERT_EQ(uids.GetEntitiesCount(), 2);
    Entity camera = restored.GetFilter<Inc<CameraComponent>>().GetEntity(0);
    EXPECT_EQ(camera, uids.GetEntity(0));
    EXPECT_FALSE(camera.Has<LinkComponent>()) << "no view before the first run";
    EXPECT_EQ(ClockOf(restored).ToInt(), saved.ToInt());
    EXPECT_EQ(restored.GetFilter<Inc<CreateNewEvolutionComponent>>().GetEntitiesCount(), 1)
        << "the level of the current evolution is asked for, as in a new game";
    EXPECT_EQ(restored.GetFilter<Inc<EvolutionLevelComponent>>().GetEntitiesCount(), 1);

    // The views come in steps: the camera's in this frame, the level with its tiles and player by
    // the end of the next. Play has not been asked for yet, so neither frame may move the clock.
    loop.RunFrame(kFrame);
    ASSERT_TRUE(camera.Has<LinkComponent>());
    EXPECT_NE(camera.Get<LinkComponent>().View.Get(), nullptr);
    loop.RunFrame(kFrame);
    EXPECT_EQ((All<EnvironmentComponent, LinkComponent>(restored).size()), 1u) << "the level is built";
    EXPECT_EQ(All<TileComponent>(restored).size(), 15u);
    // The same number as without the link, so no tile is left without a view.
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
    // 250 frames are about 4.17 s, so the clock gains 3 or 4 whole seconds. One restarted from
    // zero would read about 4, while the lower bound is at least 9 + 3 = 12.
    EXPECT_GE(ClockOf(restored).ToInt(), saved.ToInt() + 3) << "the clock goes on from the saved time";
    EXPECT_LE(ClockOf(restored).ToInt(), saved.ToInt() + 4);
    // Compares the entities themselves, so a player that was removed and made anew would fail even
    // though the count is still one.
    EXPECT_EQ((All<PlayerComponent, LinkComponent>(restored)), players) << "the level stays in play";
}

// A state from before the player's place was kept restores the player at the origin; one with a place stands
// it there, facing the saved way, on the block of tiles around the saved tile.
TEST_F(SavedGameScene, TheRestoredPlayerStandsAtItsSavedPlaceOrAtTheOriginWithoutOne) {
    struct Case {
        const char* what;
        const char* player;  // the "Player" member, or none
        // Where the player's view must stand; `tile` below is the centre of the nine tiles
        // expected around it.
        Vector3 position;
        TileCoordinateComponent tile;
    };
    // In the second case the facing has 0.7071068 for both y and w, the sine and cosine of 45
    // degrees, which is a turn of 90 degrees about the y axis.
    const std::vector<Case> cases = {
        {"an older save", nullptr, {0, 0, 0}, {0, 0}},
        {"a save far out",
         R"({"Position":"41.5|0|-29.25","Facing":"0|0.7071068|0|0.7071068","Tile":{"X":4,"Z":-3}})",
         {41.5f, 0, -29.25f},
         {4, -3}},
    };
    for (const Case& c : cases) {
        // Ends the program of SetUp in the first round and that of the previous case afterwards.
        // The file is written between stop and start because starting is what loads it.
        StopProgram();
        // The outer object is left open here; the next statement closes it, with or without the
        // "Player" member.
        std::string text =
            R"({"SaveState":[{"Prefab":"MainCamera","Uid":{}},{"Timer":{},"Uid":{"_value":1}}])";
        text += c.player != nullptr ? std::string(R"(,"Player":)") + c.player + "}" : std::string("}");
        Put(Dir() / "gameState", text);
        StartProgram();
        World& world = StartGameScene();
        loop.RunFrame(kFrame);
        loop.RunFrame(kFrame);
        const std::vector<Entity> players = All<PlayerComponent, LinkComponent>(world);
        ASSERT_EQ(players.size(), 1u) << c.what;
        const ILinkable& player = *players[0].Get<LinkComponent>().View;
        EXPECT_EQ(player.GetTransform().Position(), c.position) << c.what;
        EXPECT_FALSE(players[0].Has<PlayerPlaceComponent>()) << c.what << ": the place is used up";
        if (c.player != nullptr) {
            // The facing is read from the model's transform, not from the view's own, whose
            // position was checked above. A quaternion and its negative are the same rotation, so
            // a dot product of 1 or -1 counts as a match.
            const Transform& model = dynamic_cast<const PlayerView&>(player).MeshTransform();
            EXPECT_NEAR(std::abs(Quaternion::Dot(model.Rotation(), Quaternion::Euler(0, 90, 0))), 1.0f, 1e-5f)
                << c.what;
        }
        std::vector<std::pair<int, int>> laid;
        for (Entity tile : All<TileComponent, TileCoordinateComponent>(world)) {
            const auto cell = tile.Get<TileCoordinateComponent>();
            // Tiles waiting in the pool have no place on the ground and would spoil the
            // comparison.
            if (cell != kPooledCoordinate)
                laid.emplace_back(cell.X, cell.Z);
        }
        // The filter's order is not part of the check. The block needs no sorting, as its loops
        // already go by x and then z: around (4, -3) it runs from (3, -4) to (5, -2).
        std::ranges::sort(laid);
        std::vector<std::pair<int, int>> block;
        for (int x = -1; x <= 1; ++x)
            for (int z = -1; z <= 1; ++z) block.emplace_back(c.tile.X + x, c.tile.Z + z);
        EXPECT_EQ(laid, block) << c.what << ": the block around the saved tile, in the first frames";
        EXPECT_EQ(world.GetFilter<Inc<PlayerPlaceComponent>>().GetEntitiesCount(), 0) << c.what;
    }
}

// No frame is run by the test after loading, so the ids must already be given by then: 0 for the
// camera and 1 for the clock. The last check makes sure that starting a new game does not itself
// leave a save file.
TEST_F(SavedGameScene, WithoutSavedFilesTheSceneStartsANewGame) {
    World& world = StartGameScene();
    EXPECT_EQ(world.GetFilter<Inc<CameraComponent>>().GetEntity(0).Get<UIdComponent>().Value, Uid(0));
    EXPECT_EQ(world.GetFilter<Inc<TimerComponent>>().GetEntity(0).Get<UIdComponent>().Value, Uid(1));
    EXPECT_FALSE(FileExists(Dir() / "gameState"));
}

}  // namespace
}  // namespace sixages::game
