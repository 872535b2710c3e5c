// The whole game as `--autoplay --headless` plays it: the splash, the menu, New game, six ages and back to
// the first, on the default seed, with the sound device on SDL's dummy driver as in a headless run. Each
// frame's main-thread CPU time is taken from the thread's CPU clock, so the figures do not move with the
// machine's load; they are split into frames of play and frames behind the opaque black screen of a scene
// change, as the run's --report splits them. The worst frame of each kind is reported with its frame number.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchDirectory.h"
#include "engine/app/Application.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/InputSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/shell/ApplicationProgram.h"
#include "game/shell/AutoPlayReport.h"
#include "game/shell/AutoPlayer.h"

namespace sixages::bench {
namespace {

using namespace sixages::game;

constexpr float kFrame = 1.0f / 60.0f;
// Far more than a run takes (about 25,000 frames), so a run that stops making progress still ends.
constexpr std::int64_t kFrameLimit = 200'000;

// One autoplay run from the splash until the autoplayer quits.
AutoPlayReport PlayThrough() {
    const BenchDirectory directory;
    // Stored files are named by the data path with their name appended, so they land inside the directory.
    Application::SetPersistentDataPath((directory.Path() / "files").string());
    Application::ResetQuit();
    Time::Reset();
    Random::InitState(Random::DefaultSeed);
    EventSystem::Main().Reset();
    Audio::Init(true);
    AutoPlayReport report;
    {
        FrameLoop loop;
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        BackgroundCompletions::AddTo(loop);
        ApplicationProgram program(SIXAGES_ASSETS_DIR);
        InputSystem input(std::make_unique<AutoPlayer>(nullptr, program, report));
        const DisposablePtr ui =
            input.AddSink([](const InputEvent& event) { EventSystem::Main().Process(event); });
        loop.AddHandler(FramePhase::Input, [&input] { input.Update(); });
        while (!Application::IsQuitRequested() && report.frames < kFrameLimit) {
            RunReportedFrame(loop, kFrame, program, report);
        }
        FrameProfile::SetEnabled(false);
        SceneManager::Main().UnloadAll();
    }
    Audio::Shutdown();
    Application::ResetQuit();
    return report;
}

void SetCounters(benchmark::State& state, const char* kind, const CpuFigures& figures) {
    const std::string prefix = kind;
    state.counters[prefix + "_frames"] = static_cast<double>(figures.frames);
    state.counters[prefix + "_p50_ms"] = figures.p50;
    state.counters[prefix + "_p99_ms"] = figures.p99;
    state.counters[prefix + "_max_ms"] = figures.max;
    state.counters[prefix + "_max_frame"] =
        figures.worst.empty() ? 0.0 : static_cast<double>(figures.worst.front().frame);
}

void BM_AutoplayMainThread(benchmark::State& state) {
    static const bool engine = [] {
        InitializeEngine(SIXAGES_ASSETS_DIR);
        ApplicationProgram::RegisterTypes();
        return true;
    }();
    (void)engine;
    AutoPlayReport report;
    for (auto _ : state) {
        report = PlayThrough();
    }
    SetCounters(state, "play", report.MainThreadCpu(false));
    SetCounters(state, "covered", report.MainThreadCpu(true));
    state.counters["levels"] = report.levelsCompleted;
    state.counters["frames"] = static_cast<double>(report.frames);
}
BENCHMARK(BM_AutoplayMainThread)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
