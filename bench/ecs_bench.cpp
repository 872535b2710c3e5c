// ECS throughput: entity churn, component churn with Filters kept up to date, cached Filter iteration
// (against a sparse-set view doing the same work), the same loop as a system writes it (through its
// EcsFilter field, bound by a SystemGroup), and reactive runs: full with the triggers added untimed, the
// whole one-frame trigger pattern (add, run, remove) timed (against the same frame on sparse sets), and
// empty. BM_SystemIterate1 and BM_SystemIterate3 are the peers' usual iteration workloads through a system's
// EcsFilter: 1M entities that all have the one (or three) float components the loop reads and writes.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "SparseSetBaseline.h"
#include "engine/ecs/SystemGroup.h"
#include "game/simulation/ReactiveSystem.h"

namespace sixages::bench {
namespace {

struct A {
    float x = 1;
};
struct B {
    float y = 2;
};
struct C {
    int z = 0;
};
struct D {
    float w = 0.5f;
};
struct Trigger {};
struct Base {
    int id = 0;
};

void BM_CreateDestroy(benchmark::State& state) {
    constexpr int kCount = 100'000;
    World world({.entities = kCount});
    world.GetFilter<Inc<A>>();
    std::vector<Entity> entities(kCount);
    for (auto _ : state) {
        for (auto& e : entities) {
            e = world.NewEntity();
            e.Get<A>();
        }
        for (const auto& e : entities) {
            e.Destroy();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_CreateDestroy);

// Argument: how many Filters change membership with every add and remove (0: none; 1: one that
// includes the component; 2: that one and one that excludes it).
void BM_AddRemove(benchmark::State& state) {
    constexpr int kCount = 100'000;
    World world({.entities = kCount});
    if (state.range(0) >= 1) world.GetFilter<Inc<Base, B>>();
    if (state.range(0) >= 2) world.GetFilter<Inc<Base>, Exc<B>>();
    std::vector<Entity> entities(kCount);
    for (auto& e : entities) {
        e = world.NewEntity();
        e.Get<Base>();
    }
    for (auto _ : state) {
        for (const auto& e : entities) {
            e.Get<B>();
        }
        for (const auto& e : entities) {
            e.Del<B>();
        }
    }
    // One add and one remove per entity and iteration.
    state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BM_AddRemove)->Arg(0)->Arg(1)->Arg(2);

constexpr int kIterateCount = 1'000'000;

// 1M entities with A; every tenth also has B, and the next one has B and C.
void FillIterateWorld(World& world) {
    for (int i = 0; i < kIterateCount; ++i) {
        Entity e = world.NewEntity();
        e.Get<A>();
        if (i % 10 == 0 || i % 10 == 1) e.Get<B>();
        if (i % 10 == 1) e.Get<C>();
    }
}

void BM_IterateFilter(benchmark::State& state) {
    World world({.entities = kIterateCount});
    Filter& filter = world.GetFilter<Inc<A, B>, Exc<C>>();
    FillIterateWorld(world);
    Pool<A>& as = world.GetPool<A>();
    Pool<B>& bs = world.GetPool<B>();
    const std::vector<std::int32_t>& slotsA = filter.Slots(ComponentTypeOf<A>());
    const std::vector<std::int32_t>& slotsB = filter.Slots(ComponentTypeOf<B>());
    for (auto _ : state) {
        const std::size_t count = slotsA.size();
        for (std::size_t i = 0; i < count; ++i) {
            as.ItemAt(slotsA[i]).x += bs.ItemAt(slotsB[i]).y;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter.GetEntitiesCount());
}
BENCHMARK(BM_IterateFilter);

// The same data and work through a sparse-set view (the yardstick).
void BM_IterateSparseSetView(benchmark::State& state) {
    SparseSet<A> as;
    SparseSet<B> bs;
    SparseSet<C> cs;
    for (std::uint32_t i = 0; i < kIterateCount; ++i) {
        as.Emplace(i, A{});
        if (i % 10 == 0 || i % 10 == 1) bs.Emplace(i, B{});
        if (i % 10 == 1) cs.Emplace(i, C{});
    }
    std::int64_t matched = 0;
    for (auto _ : state) {
        matched = 0;
        ViewEach(as, bs, cs, [&](A& a, B& b) {
            a.x += b.y;
            ++matched;
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * matched);
}
BENCHMARK(BM_IterateSparseSetView);

// A run system as the game's systems are written: an EcsFilter field and component access by position.
class DriftSystem final : public EcsSystem, public IEcsRunSystem {
public:
    std::int64_t visited = 0;

    void Run() override {
        const std::int32_t count = _drifting->GetEntitiesCount();
        for (std::int32_t i = 0; i < count; ++i) {
            _drifting.Get<A>(i).x += _drifting.Get<B>(i).y;
        }
        visited += count;
    }

private:
    EcsFilter<Inc<A, B>, Exc<C>> _drifting{this};
};

// Runs a SystemGroup of one `System` over `world` once per iteration; the items are the entities visited.
template <class System>
void RunSystemOver(benchmark::State& state, World& world) {
    SystemGroup group(world);
    auto system = std::make_shared<System>();
    group.Add(system);
    group.Init();
    for (auto _ : state) {
        group.Run();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(system->visited);
    state.counters["visited_per_run"] =
        benchmark::Counter(static_cast<double>(system->visited), benchmark::Counter::kAvgIterations);
}

void BM_SystemIterate(benchmark::State& state) {
    World world({.entities = kIterateCount});
    FillIterateWorld(world);
    RunSystemOver<DriftSystem>(state, world);
}
BENCHMARK(BM_SystemIterate);

// x += 1 on one component of every entity.
class Move1System final : public EcsSystem, public IEcsRunSystem {
public:
    std::int64_t visited = 0;

    void Run() override {
        const std::int32_t count = _moving->GetEntitiesCount();
        for (std::int32_t i = 0; i < count; ++i) {
            _moving.Get<A>(i).x += 1.0f;
        }
        visited += count;
    }

private:
    EcsFilter<Inc<A>> _moving{this};
};

// x += y * w over three components of every entity.
class Move3System final : public EcsSystem, public IEcsRunSystem {
public:
    std::int64_t visited = 0;

    void Run() override {
        const std::int32_t count = _moving->GetEntitiesCount();
        for (std::int32_t i = 0; i < count; ++i) {
            _moving.Get<A>(i).x += _moving.Get<B>(i).y * _moving.Get<D>(i).w;
        }
        visited += count;
    }

private:
    EcsFilter<Inc<A, B, D>> _moving{this};
};

template <class System, class... Components>
void SystemIterateAll(benchmark::State& state) {
    World world({.entities = kIterateCount});
    for (int i = 0; i < kIterateCount; ++i) {
        const Entity e = world.NewEntity();
        (e.Get<Components>(), ...);
    }
    RunSystemOver<System>(state, world);
}

void BM_SystemIterate1(benchmark::State& state) {
    SystemIterateAll<Move1System, A>(state);
}
BENCHMARK(BM_SystemIterate1);

void BM_SystemIterate3(benchmark::State& state) {
    SystemIterateAll<Move3System, A, B, D>(state);
}
BENCHMARK(BM_SystemIterate3);

class ConsumeSystem final : public game::ReactiveSystem<Trigger> {
public:
    float sum = 0;
    std::int64_t visited = 0;

protected:
    Filter& ReactiveFilter() override { return *triggers_; }
    void Execute(Entity e) override {
        sum += static_cast<float>(e.Get<Base>().id);
        ++visited;
    }

private:
    EcsFilter<Inc<Trigger>> triggers_{this};
};

constexpr int kTriggerCount = 10'000;

// The one-frame trigger pattern: triggers added to 10k entities, then the run that visits and removes them.
// BM_ReactiveRun times the run alone; BM_ReactiveFrame times the whole frame, the additions included.
void ReactiveFrames(benchmark::State& state, bool timeAdditions) {
    World world({.entities = kTriggerCount});
    SystemGroup group(world);
    auto system = std::make_shared<ConsumeSystem>();
    group.Add(system);
    group.Init();
    std::vector<Entity> entities(kTriggerCount);
    for (auto& e : entities) {
        e = world.NewEntity();
        e.Get<Base>();
    }
    for (auto _ : state) {
        if (!timeAdditions) state.PauseTiming();
        for (const auto& e : entities) {
            e.Get<Trigger>();
        }
        if (!timeAdditions) state.ResumeTiming();
        group.Run();
    }
    benchmark::DoNotOptimize(system->sum);
    state.SetItemsProcessed(system->visited);
    state.counters["visited_per_run"] =
        benchmark::Counter(static_cast<double>(system->visited), benchmark::Counter::kAvgIterations);
}

void BM_ReactiveRun(benchmark::State& state) { ReactiveFrames(state, false); }
BENCHMARK(BM_ReactiveRun);

void BM_ReactiveFrame(benchmark::State& state) { ReactiveFrames(state, true); }
BENCHMARK(BM_ReactiveFrame);

// The same frame on sparse sets (the yardstick): add the trigger to 10k entities, visit the trigger set
// last first (as sparse-set views do, so removing the visited entity is safe) reading Base, remove the trigger.
void BM_ReactiveFrameSparseSet(benchmark::State& state) {
    SparseSet<Base> bases;
    SparseSet<Trigger> triggers;
    for (std::uint32_t i = 0; i < kTriggerCount; ++i) {
        bases.Emplace(i, Base{});
    }
    float sum = 0;
    std::int64_t visited = 0;
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < kTriggerCount; ++i) {
            triggers.Emplace(i, Trigger{});
        }
        for (std::size_t k = triggers.Entities().size(); k-- > 0;) {
            const std::uint32_t e = triggers.Entities()[k];
            sum += static_cast<float>(bases.Get(e).id);
            ++visited;
            triggers.Erase(e);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(visited);
    state.counters["visited_per_run"] =
        benchmark::Counter(static_cast<double>(visited), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReactiveFrameSparseSet);

void BM_ReactiveEmpty(benchmark::State& state) {
    World world;
    SystemGroup group(world);
    group.Add(std::make_shared<ConsumeSystem>());
    group.Init();
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        group.Run();
    }
    const std::size_t allocations = AllocationCount() - before;
    state.counters["allocs_per_run"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReactiveEmpty);

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
