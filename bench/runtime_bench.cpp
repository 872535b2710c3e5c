// Engine runtime costs that every frame pays: one frame of the loop with the engine's own handlers and
// nothing scheduled, and a signal delivered to ten subscribers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/EngineHandlers.h"
#include "engine/app/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace sixages::bench {
namespace {

void BM_EmptyFrame(benchmark::State& state) {
    FrameLoop loop;
    loop.SetRenderEnabled(false);
    AddEngineHandlers(loop);
    for (auto _ : state) {
        loop.RunFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrame);

struct Ping {
    int value = 0;
};

void BM_SignalTenSubscribers(benchmark::State& state) {
    Container container;
    SignalBus& bus = container.GetSignalBus();
    bus.Declare<Ping>();
    long sum = 0;
    std::vector<DisposablePtr> subscriptions;
    for (int i = 0; i < 10; ++i) {
        subscriptions.push_back(bus.Subscribe<Ping>([&sum](const Ping& p) { sum += p.value; }));
    }
    for (auto _ : state) {
        bus.Fire(Ping{1});
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalTenSubscribers);

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
