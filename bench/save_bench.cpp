// The saved game's costs: the main-thread time of one Save() of the game's state (the camera and the
// clock, as a game has them; and a state of 1000 records, to show it does not grow with the state), and
// the time until the save is on disk (".new" written and synced, renamed, directory synced) when the
// background steps are polled without pause. In the game they are picked up once per frame, so a save is
// on disk in the third frame after Save() when each step takes less than a frame.
//
// BM_SaveMainThread's time is all the main thread spends on a save: the Save() call and the continuations
// the main thread runs afterwards as it picks the background steps up (each hands its result on and starts
// the next step), taken inside the continuations by a thin wrapper around the game's executors. Its
// counters "call_us" and "continuations_us" split that time per save, in microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchDirectory.h"
#include "engine/app/Application.h"
#include "engine/core/Quaternion.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/persistence/GameStateJson.h"
#include "game/persistence/GameStateService.h"
#include "game/persistence/SeparateThreadExecutor.h"
#include "game/persistence/ThreadedLocalStorageDao.h"

namespace sixages::bench {
namespace {

using namespace sixages::game;
using Clock = std::chrono::steady_clock;

// The game's stored files go to a directory of their own, removed afterwards.
class DataDirectory {
public:
    DataDirectory() { Application::SetPersistentDataPath(directory_.DataPath().string()); }

private:
    BenchDirectory directory_;
};

// The game's executor of T, adding the time spent in each continuation to `total`.
template <class T>
class TimedExecutor final : public ISeparateThreadExecutor<T> {
    using Base = ISeparateThreadExecutor<T>;

public:
    explicit TimedExecutor(Clock::duration& total) : total_(total) {}

    void Execute(typename Base::Work work, typename Base::Continuation done,
                 typename Base::Failure failed) override {
        inner_.Execute(
            std::move(work),
            [&total = total_, done = std::move(done)](auto... result) {
                const auto start = Clock::now();
                done(std::move(result)...);
                total += Clock::now() - start;
            },
            std::move(failed));
    }

private:
    DefaultSeparateThreadExecutor<T> inner_;
    Clock::duration& total_;
};

// The game's state after some play: the camera at its start place and the clock at 12 min 34 s; more
// timer records make it larger. The store's continuations add their time to `continuations`.
std::shared_ptr<GameStateService> GameWithState(std::size_t records, Clock::duration& continuations) {
    auto dao = std::make_shared<ThreadedLocalStorageDao<GameState>>(
        std::make_shared<TimedExecutor<std::string>>(continuations),
        std::make_shared<TimedExecutor<std::shared_ptr<DataPool>>>(continuations),
        std::make_shared<TimedExecutor<void>>(continuations), "gameState");
    std::vector<SaveState> list(records);
    list[0].Prefab = "MainCamera";
    list[0].Position = Vector3{0.0f, 15.0f, 0.0f};
    list[0].Rotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    list[0].Uid = Uid(0);
    for (std::size_t i = 1; i < records; ++i) {
        list[i].Timer = Timer(12, 34, 0);
        list[i].Uid = Uid(static_cast<std::int32_t>(i));
    }
    auto service = std::make_shared<GameStateService>(dao);
    service->GetData()->SaveState = std::make_shared<const std::vector<SaveState>>(std::move(list));
    return service;
}

// Polls until every background step has been handed back.
void PollUntilWritten() {
    while (BackgroundCompletions::Count() > 0) {
        BackgroundCompletions::Poll();
        std::this_thread::yield();
    }
}

void BM_SaveMainThread(benchmark::State& state) {
    const DataDirectory directory;
    Clock::duration continuations{};
    const auto game = GameWithState(static_cast<std::size_t>(state.range(0)), continuations);
    Clock::duration calls{};
    for (auto _ : state) {
        const Clock::duration before = continuations;
        const auto start = Clock::now();
        game->Save();
        const Clock::duration call = Clock::now() - start;
        PollUntilWritten();
        calls += call;
        state.SetIterationTime(std::chrono::duration<double>(call + (continuations - before)).count());
    }
    const auto perSave = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["call_us"] = perSave(calls);
    state.counters["continuations_us"] = perSave(continuations);
}
BENCHMARK(BM_SaveMainThread)
    ->Arg(2)
    ->Arg(1000)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_SaveTimeToDisk(benchmark::State& state) {
    const DataDirectory directory;
    Clock::duration continuations{};
    const auto game = GameWithState(static_cast<std::size_t>(state.range(0)), continuations);
    for (auto _ : state) {
        game->Save();
        PollUntilWritten();
    }
}
BENCHMARK(BM_SaveTimeToDisk)->Arg(2)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
