/*
 * Runs a real FrameLoop with the engine's handlers and checks the order in which scene behaviours,
 * scheduled work and tweens act within a frame. Each participant appends a word to one shared log,
 * which is compared as a whole after RunFrame. Rendering is switched off, so no device is needed.
 * Time and the tween manager hold state outside the loop, so the tests reset the one first and
 * clear the other afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineHandlers.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace sixages {
namespace {

// Shared by the Logger components and the lambdas of both tests, so each test clears it before
// use.
std::vector<std::string> log;

class Logger final : public Behaviour {
protected:
    void Update() override { log.push_back("update"); }
    void LateUpdate() override { log.push_back("late"); }
    void OnDestroy() override { log.push_back("destroy"); }
};

TEST(EngineHandlers, OneFrameRunsBehavioursTimersTweensAndEndOfFrameDestruction) {
    log.clear();
    Time::Reset();
    FrameLoop loop;
    loop.SetRenderEnabled(false);
    AddEngineHandlers(loop);
    Scene scene("Test");
    SceneObject& object = scene.CreateObject("logger");
    object.AddComponent<Logger>();
    AddTo(rx::NextFrame().Subscribe([](const Unit&) { log.push_back("timer"); }), object);
    float value = 0.0f;
    // This tween writes its value once, in the first frame: the second frame's log holds no
    // "tween".
    TweenFloat([&] { return value; }, [&](float v) {
        value = v;
        log.push_back("tween");
    }, 1.0f, 0.0f);

    loop.RunFrame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "timer", "tween", "late"}));
    // Destruction waits for the end of the frame, so the object still gets its update and late
    // update in the next RunFrame before "destroy" appears.
    Destroy(object);
    log.clear();
    loop.RunFrame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "destroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
    TweenManager::Clear();
}

TEST(EngineHandlers, WorkAfterTheFixedStepRunsOnceAfterEachStepAndNotInAFrameWithoutOne) {
    log.clear();
    Time::Reset();
    FrameLoop loop;
    loop.SetRenderEnabled(false);
    AddEngineHandlers(loop);
    loop.AddHandler(FramePhase::Physics, [] { log.push_back("step"); });  // after the engine's own step
    Scene scene("Test");
    scene.CreateObject("logger").AddComponent<Logger>();
    const DisposablePtr work = FrameScheduler::AfterFixedStep().Schedule([] {
        log.push_back("after step");
        // Returning true keeps the work scheduled, which is why it runs again after the second
        // step.
        return true;
    });

    // With a fixed step of 0.02 s, a frame of 0.05 s holds two steps and leaves 0.01 s over. The
    // next frame adds 0.001 s, still short of a step, so neither the step nor the work after it
    // runs.
    loop.RunFrame(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "after step", "step", "after step", "update", "late"}));
    log.clear();
    loop.RunFrame(0.001f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late"}));
    work->Dispose();
}

}  // namespace
}  // namespace sixages
