// Engine runtime costs: one frame of the loop with the engine's own handlers and nothing scheduled, a
// signal delivered to ten subscribers, and a 20-object template instantiated (and destroyed again).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/EngineHandlers.h"
#include "engine/app/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sixages::bench {
namespace {

void BM_EmptyFrame(benchmark::State& state) {
    // Rendering is switched off, and the frame time passed in is a constant 1/60 s, so the loop is
    // not fed the measured time.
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
    // Holds the ten subscription handles throughout the timed loop. Declared after the container
    // and `sum`, it is destroyed before both, and the handlers refer to `sum`. One Fire with value
    // 1 adds 1 per handler, 10 in total.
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

class Marker final : public Behaviour {
public:
    float weight = 0;
};

// A root with 19 descendants in three levels, each with a transform and one behaviour with a field.
nlohmann::json TwentyObjects() {
    // In nlohmann's brace syntax a list made up of pairs that start with a string becomes an
    // object. The extra braces around the component therefore make "components" an array of one
    // object.
    auto object = [](const std::string& name, float x) {
        return nlohmann::json{{"name", name},
                              {"position", {x, 0, 1}},
                              {"rotation", {0, 45, 0}},
                              {"components", {{{"type", "Marker"}, {"weight", x}}}}};
    };
    nlohmann::json root = object("root", 0);
    for (int i = 0; i < 3; ++i) {
        nlohmann::json branch = object("branch" + std::to_string(i), 1);
        for (int j = 0; j < 5; ++j) branch["children"].push_back(object("leaf" + std::to_string(j), 2));
        // push_back copies the branch, so its leaves must be added before this line. The count is
        // 1 root + 3 branches + 15 leaves + 1 extra = 20.
        root["children"].push_back(branch);
    }
    root["children"].push_back(object("extra", 3));
    return root;
}

void BM_InstantiatePrefab20(benchmark::State& state) {
    // The type name and the field name must match the "type" and "weight" keys that TwentyObjects
    // writes.
    ComponentRegistry::Main().Register<Marker>("Marker").Field("weight", &Marker::weight);
    PrefabLibrary library("assets");
    // The template is read once, outside the loop, so the timing leaves out the cost of reading
    // it.
    const auto prefab = Prefab::Read(TwentyObjects(), TemplateSite{"bench", ""}, library);
    Scene scene("Bench");
    InstantiateParams params;
    params.scene = &scene;
    params.position = Vector3{1, 2, 3};
    for (auto _ : state) {
        SceneObject& instance = prefab->Instantiate(params);
        // Destruction is kept out of the measured time, yet it has to happen in each iteration, or
        // the scene would grow by 20 objects every time.
        state.PauseTiming();
        DestroyImmediate(instance);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiatePrefab20);

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
