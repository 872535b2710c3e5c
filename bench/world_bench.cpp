// The streamed world's costs in the real game scene, headless, on the content of assets/: one tile step
// (the frame in which the player's contact with a neighbouring tile is found, its requests are handled,
// tiles are placed and returned, the navigation surface is rebuilt and the new tiles are populated), and
// one steady frame with the nine tiles of the block populated and the player standing still, as a whole
// engine frame and as the simulation's run alone (the game systems, without the engine's scene, physics,
// navigation and animation phases); and a frame of a fight (BM_CombatFrame), with the sparks and puffs of its
// blows and knock-outs.
// BM_TileStep goes back and forth between two cells, so after the first rounds every navigation tile of the
// rebuild is one the surface has built before and keeps; the frame after each step, in which the handed-out
// parts are placed and the returned objects parked, is not timed. That is the warm case.
// The cold cases are what a player meets: a fresh game walking straight ahead into cells it has not been
// to, with both frames of every step timed (BM_TileStepCold, BM_FirstSteps). The tile cache keeps
// navigation tiles by their contents, and the tile templates repeat, so it still serves part of these
// steps: their counter tilesBuilt (about half a build per step) says how many tiles were built rather than
// taken from it. BM_TileStepUnseen times the same steps with the live surface's cache emptied before each
// (untimed), so every navigation tile of the step is built: a step into contents no cache has seen.
// The rebuild of such a step alone (BM_NavRebuildStepCold, by build threads) is measured on a second,
// never-live surface over the same objects and with the same settings, whose cache has seen only the
// block the player stood on before the step.
// Navigation tiles are built on worker threads, so steps are timed by the clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchDirectory.h"
#include "engine/app/Application.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/di/Roles.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/ActiveList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/shell/GameSetup.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/EcsMainBootstrap.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/EnvironmentView.h"
#include "game/world/views/TileView.h"

namespace sixages::bench {
namespace {

using namespace sixages::game;

constexpr float kFrame = 1.0f / 60.0f;

// The game scene started as the program starts it, with its stored files in a directory of its own,
// playing, after the first contact has populated the block around (0, 0).
class HeadlessGame {
public:
    HeadlessGame() {
        static const bool engine = [] {
            InitializeEngine(SIXAGES_ASSETS_DIR);
            RegisterGameTypes();
            return true;
        }();
        (void)engine;
        Application::SetPersistentDataPath(directory_.DataPath().string());
        Time::Reset();
        Random::InitState(3);
        loop_.SetRenderEnabled(false);
        AddEngineHandlers(loop_);
        StartGameProject(SIXAGES_ASSETS_DIR);
        StartGameScene();
        Frames(2);
        EcsExtensions::StartPlay(*world_);
        Frames(3);
    }
    ~HeadlessGame() { StopGameProject(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop_.RunFrame(kFrame);
    }
    // Puts the player on the middle of the cell's tile and runs the frame of the contact.
    void StepTo(int x, int z) {
        const Entity tile = FirstEntity(world_->GetFilter<Inc<TileComponent, LinkComponent>>(), "a tile");
        const float size = LinkedView<TileView>(tile).GetMesh().GetBounds().Size().x;
        const Entity player =
            FirstEntity(world_->GetFilter<Inc<PlayerComponent, LinkComponent>>(), "the player");
        Transform& transform = LinkedView(player).GetTransform();
        transform.SetPosition({size * x, transform.Position().y, size * z});
        loop_.RunFrame(FrameLoop::kFixedStep);
    }

    // A step onto the cell and the frame after it, in which the handed-out parts are placed.
    void WalkTo(int x, int z) {
        StepTo(x, z);
        Frames(1);
    }
    // The level's navigation surface.
    NavMeshSurface& Surface() {
        const Entity environment =
            FirstEntity(world_->GetFilter<Inc<EnvironmentComponent, LinkComponent>>(), "the environment");
        return LinkedView<EnvironmentView>(environment).Surface();
    }

    // The game systems' run of one frame, the bootstrap's tick, without the rest of the frame.
    void Run() { bootstrap_->Tick(); }
    World& GetWorld() { return *world_; }

private:
    void StartGameScene() {
        Container& game = LoadGameScene(loop_, kFrame).GetContainer();
        world_ = game.Resolve<World>().get();
        for (const auto& tickable : game.ResolveAll<ITickable>()) {
            if (auto bootstrap = std::dynamic_pointer_cast<EcsMainBootstrap>(tickable))
                bootstrap_ = bootstrap;
        }
    }

    BenchDirectory directory_;
    FrameLoop loop_;
    World* world_ = nullptr;
    std::shared_ptr<EcsMainBootstrap> bootstrap_;
};

void BM_TileStep(benchmark::State& state) {
    HeadlessGame game;
    int x = 0;
    for (int warm = 0; warm < 8; ++warm) {
        x = 1 - x;
        game.StepTo(x, 0);
        game.Frames(1);
    }
    for (auto _ : state) {
        x = 1 - x;
        game.StepTo(x, 0);
        state.PauseTiming();
        game.Frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileStep)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kColdSteps = 30;

void BM_NavRebuildStepCold(benchmark::State& state) {
    HeadlessGame game;
    NavMeshSurface& surface = game.Surface();
    auto& probe = surface.GetSceneObject().AddComponent<NavMeshSurface>();
    probe.SetEnabled(false);
    probe.SetSettings(surface.Settings());
    probe.SetBuildThreads(static_cast<int>(state.range(0)));
    int x = 0;
    double built = 0.0;
    double tiles = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        probe.ClearTileCache();
        probe.BuildNavMesh();  // the block the player stands on is all the cache has seen
        game.WalkTo(++x, 0);
        state.ResumeTiming();
        const NavBuildStats stats = probe.BuildNavMesh();
        built += stats.tilesBuilt;
        tiles += stats.tiles;
    }
    state.counters["tilesBuilt"] = benchmark::Counter(built, benchmark::Counter::kAvgIterations);
    state.counters["tiles"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavRebuildStepCold)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kColdSteps)
    ->UseRealTime();

void BM_TileStepCold(benchmark::State& state) {
    HeadlessGame game;
    int x = 0;
    double built = 0.0;
    for (auto _ : state) {
        game.StepTo(++x, 0);
        built += game.Surface().LastBuildStats().tilesBuilt;
        game.Frames(1);
    }
    state.counters["tilesBuilt"] = benchmark::Counter(built, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TileStepCold)->Unit(benchmark::kMillisecond)->Iterations(kColdSteps)->UseRealTime();

void BM_TileStepUnseen(benchmark::State& state) {
    HeadlessGame game;
    int x = 0;
    double built = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Surface().ClearTileCache();
        state.ResumeTiming();
        game.StepTo(++x, 0);
        built += game.Surface().LastBuildStats().tilesBuilt;
        game.Frames(1);
    }
    state.counters["tilesBuilt"] = benchmark::Counter(built, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TileStepUnseen)->Unit(benchmark::kMillisecond)->Iterations(kColdSteps)->UseRealTime();

// One iteration is a fresh game and its first 20 steps straight ahead; the time is that of the steps.
void BM_FirstSteps(benchmark::State& state) {
    constexpr int kSteps = 20;
    std::vector<double> stepMs;
    double built = 0.0;
    for (auto _ : state) {
        HeadlessGame game;
        std::chrono::duration<double> total{0.0};
        for (int x = 1; x <= kSteps; ++x) {
            const auto start = std::chrono::steady_clock::now();
            game.WalkTo(x, 0);
            const auto end = std::chrono::steady_clock::now();
            built += game.Surface().LastBuildStats().tilesBuilt;
            stepMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            total += end - start;
        }
        state.SetIterationTime(total.count());
    }
    std::sort(stepMs.begin(), stepMs.end());
    state.counters["median_step_ms"] = stepMs[stepMs.size() / 2];
    state.counters["max_step_ms"] = stepMs.back();
    state.counters["tilesBuilt_per_step"] = built / static_cast<double>(stepMs.size());
}
BENCHMARK(BM_FirstSteps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_SteadyFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Frames(60);
    for (auto _ : state) {
        game.Frames(1);
    }
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_SteadyRun(benchmark::State& state) {
    HeadlessGame game;
    game.Frames(60);
    for (auto _ : state) {
        game.Run();
    }
}
BENCHMARK(BM_SteadyRun)->Unit(benchmark::kMicrosecond);

// A fight: ten enemies chasing the player as it stands, their swings, the player's attack ticks and blows,
// and one enemy knocked out each frame. Between frames (not timed) every chaser that has left play is handed
// out again and put back in combat, so each frame has its ten.
void BM_CombatFrame(benchmark::State& state) {
    constexpr int kChasers = 10;
    HeadlessGame game;
    game.Frames(60);
    World& world = game.GetWorld();
    std::vector<Entity> chasers;
    for (Entity enemy : world.GetFilter<Inc<EnemyComponent, LinkComponent>, Exc<IsAvailable>>().Each()) {
        if (static_cast<int>(chasers.size()) < kChasers) chasers.push_back(enemy);
    }
    if (static_cast<int>(chasers.size()) < kChasers) {
        state.SkipWithError("fewer than ten enemies in play");
        return;
    }
    const auto rejoin = [&] {
        for (Entity enemy : chasers) {
            if (enemy.Has<IsAvailable>()) {
                enemy.Del<IsAvailable>();
                enemy.Get<IsNewEnemyComponent>();
            } else if (!enemy.Has<IsNewEnemyComponent>()) {
                enemy.Get<CombatComponent>();
            }
        }
    };
    for (int warm = 0; warm < 30; ++warm) {
        rejoin();
        game.Frames(1);
    }
    std::int64_t knockOuts = 0;
    std::int64_t chasing = 0;
    std::int64_t effects = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        effects += static_cast<std::int64_t>(ActiveList<ParticleSystem>::Items().size());
        rejoin();
        for (Entity enemy : chasers) chasing += enemy.Has<CombatComponent>() && !enemy.Has<IsAvailable>();
        const Entity felled = chasers[next++ % chasers.size()];
        if (felled.Has<CombatComponent>()) {
            felled.Get<EnemyDefendComponent>();
            ++knockOuts;
        }
        state.ResumeTiming();
        game.Frames(1);
    }
    state.counters["chasingPerFrame"] = benchmark::Counter(static_cast<double>(chasing), benchmark::Counter::kAvgIterations);
    state.counters["knockOutsPerFrame"] =
        benchmark::Counter(static_cast<double>(knockOuts), benchmark::Counter::kAvgIterations);
    // Particle effects awake after each frame: the sparks and puffs of the fight, and those always on (the
    // player's muzzle flash waits awake).
    state.counters["effectsAwake"] =
        benchmark::Counter(static_cast<double>(effects), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
