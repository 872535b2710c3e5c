// The committed circle walk replayed headless through the program's own start-up: the project context,
// the game scene with its start pop-up, whose OK the recording clicks, play with the HUD, and the recorded
// pointer events fed to the UI's event system frame by frame with their recorded frame times; and a walk by
// held keys recorded and replayed the same way.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/IInputSource.h"
#include "engine/app/InputRecording.h"
#include "engine/app/InputSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/ecs/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/shell/GameProgram.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/world/FindCoordinateExtension.h"
#include "game/world/views/TileView.h"

#include "PersistenceTestSupport.h"
#include "QueuedInput.h"
#include "engine/app/InputTestSupport.h"

namespace sixages::game {
namespace {

const std::string kRecording = std::string(SIXAGES_ASSETS_DIR) + "/recordings/CircleWalk.jsonl";

struct Cell {
    int x = 0;
    int z = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Walk {
    Vector3 end;
    // The cells the player entered, in order, and those of them the grid did not re-centre on while the
    // player was there. (The tiles' triggers stop short of their edges, so the grid follows a step later.)
    std::vector<Cell> entered;
    std::vector<Cell> missed;
};

class WalkReplay : public DataDirectory {
protected:
    static void SetUpTestSuite() { InitializeEngine(SIXAGES_ASSETS_DIR); }

    Walk Replay() {
        Time::Reset();
        Random::InitState(recording->seed);
        EventSystem::Main().Reset();
        FrameLoop loop;
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        BackgroundCompletions::AddTo(loop);
        InputSystem input;
        input.Replay(recording);
        const DisposablePtr ui = input.AddSink([](const InputEvent& e) { EventSystem::Main().Process(e); });
        loop.AddHandler(FramePhase::Input, [&input] { input.Update(); });

        GameProgram program(SIXAGES_ASSETS_DIR);
        Walk walk;
        Cell cell;
        bool centred = true;  // the grid has been centred on `cell` since the player entered it
        for (const InputFrame& frame : recording->frames) {
            loop.RunFrame(frame.dt);
            if (!program.IsPlaying()) {
                continue;
            }
            World& world = *program.GameContext()->GetContainer().Resolve<World>();
            walk.end = PlayerTransform(world).Position();
            const Cell now = CellOf(world, walk.end);
            if (!(now == cell)) {
                if (!centred)
                    walk.missed.push_back(cell);
                cell = now;
                walk.entered.push_back(now);
                centred = false;
            }
            centred = centred || GridCentre(world) == cell;
        }
        if (!centred)
            walk.missed.push_back(cell);
        EXPECT_TRUE(program.IsPlaying());
        return walk;
    }

    static Transform& PlayerTransform(World& world) {
        Filter& players = world.GetFilter<Inc<PlayerComponent, LinkComponent>>();
        return players.GetEntity(0).Get<LinkComponent>().View->GetTransform();
    }
    // The cell whose tile covers `position`: cell (X, Z) is centred on (X w, 0, Z d).
    static Cell CellOf(World& world, Vector3 position) {
        Filter& tiles = world.GetFilter<Inc<TileComponent, LinkComponent>>();
        auto& tile = dynamic_cast<TileView&>(*tiles.GetEntity(0).Get<LinkComponent>().View);
        const Vector3 size = tile.GetMesh().GetBounds().Size();
        return {static_cast<int>(std::floor(position.x / size.x + 0.5f)),
                static_cast<int>(std::floor(position.z / size.z + 0.5f))};
    }
    static Cell GridCentre(World& world) {
        const TileCoordinateComponent centre = FindCoordinateExtension::GetTileGrid(world)[4];
        return {centre.X, centre.Z};
    }

    std::shared_ptr<const InputRecording> recording =
        std::make_shared<const InputRecording>(InputRecording::Read(kRecording));
};

TEST_F(WalkReplay, CrossesFourTilesWithTheGridFollowingAndEndsOnTheSameBitsTwice) {
    const Walk first = Replay();
    EXPECT_GE(first.entered.size(), 4u) << "the walk goes round a tile corner";
    EXPECT_TRUE(first.missed.empty()) << first.missed.size() << " tiles entered without the grid re-centring";

    const Walk second = Replay();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(second.end.x), std::bit_cast<std::uint32_t>(first.end.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(second.end.y), std::bit_cast<std::uint32_t>(first.end.y));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(second.end.z), std::bit_cast<std::uint32_t>(first.end.z));
    EXPECT_EQ(second.entered, first.entered);
}

// A walk by held keys, as SdlInput hands it out, recorded the way --record writes a session; replaying the
// file the way --replay does walks the player to the same bits.
class KeyWalkReplay : public DataDirectory {
protected:
    static void SetUpTestSuite() { InitializeEngine(SIXAGES_ASSETS_DIR); }

    // One run of the game scene; live input from the queue, recorded to `path`, or the recording at `path`.
    Vector3 Run(bool live) {
        Time::Reset();
        Random::InitState(kSeed);
        EventSystem::Main().Reset();
        FrameLoop loop;
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        BackgroundCompletions::AddTo(loop);
        auto* queued = new QueuedInput;
        InputSystem input{std::unique_ptr<IInputSource>(queued)};
        if (live) {
            input.Record(std::make_unique<InputRecorder>(path, kSeed));
        } else {
            input.Replay(std::make_shared<const InputRecording>(InputRecording::Read(path)));
        }
        const DisposablePtr ui = input.AddSink([](const InputEvent& e) { EventSystem::Main().Process(e); });
        loop.AddHandler(FramePhase::Input, [&input] { input.Update(); });
        GameProgram program(SIXAGES_ASSETS_DIR);
        const auto step = [&](std::vector<InputEvent> events, int frames) {
            for (int i = 0; i < frames; ++i) {
                if (live)
                    queued->queue = i == 0 ? events : std::vector<InputEvent>{};
                loop.RunFrame(kFrame);
            }
        };
        for (int i = 0; i < 600 && !program.StartButtonPoint(); ++i) step({}, 1);
        step({}, 60);
        step({Navigation(InputEventKind::Submit)}, 10);
        EXPECT_TRUE(program.IsPlaying());
        World& world = *program.GameContext()->GetContainer().Resolve<World>();
        Transform& player = world.GetFilter<Inc<PlayerComponent, LinkComponent>>()
                                .GetEntity(0)
                                .Get<LinkComponent>()
                                .View->GetTransform();
        const Vector3 start = player.Position();
        step({Steering({0, 1})}, 40);
        step({Steering(Vector2{1, 1}.Normalized())}, 40);
        step({Steering({})}, 20);
        walked = player.Position() - start;
        return player.Position();
    }
    static constexpr std::uint32_t kSeed = 11;
    static constexpr float kFrame = 1.0f / 60.0f;
    const std::string path = (Dir().parent_path() / "keywalk.jsonl").string();
    Vector3 walked;
};

TEST_F(KeyWalkReplay, TheRecordedWalkReplaysToTheSameBits) {
    const Vector3 recorded = Run(true);
    EXPECT_GT(walked.z, 1.0f) << "up, then up and right";
    EXPECT_GT(walked.x, 0.5f);
    const Vector3 replayed = Run(false);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(replayed.x), std::bit_cast<std::uint32_t>(recorded.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(replayed.z), std::bit_cast<std::uint32_t>(recorded.z));
    EXPECT_GT(walked.z, 1.0f) << "the replay walked too";
}

}  // namespace
}  // namespace sixages::game
