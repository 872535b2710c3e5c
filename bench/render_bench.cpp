// Rendering cost of a full frame: the demo scene grown to 1,500 mesh renderers, drawn offscreen at 540 x 960
// on the software rasteriser, seen from the demo's own camera (most props are culled) and from high above
// the middle of the ground looking straight down, with every renderer in view. One iteration is one frame
// (the scene's update phase, then the render phase), so items per second read as frames per second. Real
// time, because the rasteriser's threads do most of the work and the benchmark thread's CPU time would
// leave them out.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Scene.h"

namespace sixages::bench {
namespace {

void RenderFrames(benchmark::State& state, bool allInView) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RenderSystem renderer(std::make_unique<GlRenderDevice>(WindowOptions{"bench", 540, 960, false}));
    Scene scene("bench");
    const DemoScene demo = BuildDemoScene(scene, 1500);
    if (allInView) {
        Transform& camera = demo.camera->GetTransform();
        camera.SetPosition({0.0f, 75.0f, 10.0f});
        camera.SetRotation(Quaternion::Euler({90.0f, 0.0f, 0.0f}));
    }
    Time::Reset();
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60.0f);
        Scene::RunUpdate();
        renderer.Render();
    }
    state.SetItemsProcessed(state.iterations());
    const RenderStats& stats = renderer.LastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["visible"] = stats.visibleRenderers;
    state.counters["culled"] = stats.culledRenderers;
}

void BM_RenderDemo1500(benchmark::State& state) { RenderFrames(state, false); }
BENCHMARK(BM_RenderDemo1500)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_RenderVisible1500(benchmark::State& state) { RenderFrames(state, true); }
BENCHMARK(BM_RenderVisible1500)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
