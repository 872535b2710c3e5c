/*
 * Drives a FrameLoop with handlers that log their name or count their calls, to pin down phase
 * order, the fixed physics step and its upper bound, and what switching rendering off leaves out.
 * The fixture gives each test a new loop and log. Time is global, so it is reset before each test,
 * and the loop under test is advanced purely by RunFrame with a chosen frame time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/core/Time.h"

namespace sixages {
namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // The name is captured by value because the handler runs later, after this call's argument is
    // gone.
    void Record(FramePhase phase, std::string name, int order = 0) {
        loop.AddHandler(phase, [this, name] { log.push_back(name); }, order);
    }
    FrameLoop loop;
    std::vector<std::string> log;
};

TEST_F(FrameLoopTest, RunsPhasesInFrameOrderAndHandlersByOrderThenRegistration) {
    // Phases are registered out of order on purpose, so the log can match only if the loop sorts
    // them. Within Update, -200 runs before 0 and 0 before 10, while "timers" and "timers2" share
    // 0 and keep their registration order.
    Record(FramePhase::EndOfFrame, "end");
    Record(FramePhase::Render, "render");
    Record(FramePhase::LateUpdate, "late");
    Record(FramePhase::Tweens, "tweens");
    Record(FramePhase::Animation, "animation");
    Record(FramePhase::Update, "timers", 0);
    Record(FramePhase::Update, "behaviours", -200);
    Record(FramePhase::Update, "dispatcher", 10);
    Record(FramePhase::Update, "timers2", 0);
    Record(FramePhase::Physics, "physics");
    Record(FramePhase::Input, "input");
    // A frame of exactly one fixed step makes the physics handler run once.
    loop.RunFrame(FrameLoop::kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "physics", "behaviours", "timers", "timers2", "dispatcher",
                                             "animation", "tweens", "late", "render", "end"}));
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(FrameLoopTest, PhysicsRunsFiftyFixedStepsPerSimulatedSecondWhateverTheFrameTime) {
    int steps = 0;
    loop.AddHandler(FramePhase::Physics, [&] { ++steps; });
    for (int i = 0; i < 60; ++i) loop.RunFrame(1.0f / 60.0f);
    // Sixty frames of 1/60 s add up to one second, or 50 steps of 0.02 s. The tolerance of one
    // allows for rounding in the summed frame times.
    EXPECT_NEAR(steps, 50, 1);
    loop.RunFrame(0.0f);
    EXPECT_EQ(loop.FixedStepCount(), steps) << "a zero-length frame runs no step";
}

// An unbounded frame time once kept the step loop running for ever (infinity) or for minutes (1e6 s).
TEST_F(FrameLoopTest, NoFrameTimeRunsMoreThanTheBoundedNumberOfPhysicsSteps) {
    for (const float dt : {std::numeric_limits<float>::infinity(), 1e6f, 100000.0f, 1.5f}) {
        FrameLoop bounded;
        int steps = 0;
        bounded.AddHandler(FramePhase::Physics, [&] { ++steps; });
        bounded.RunFrame(dt);
        EXPECT_LE(Time::DeltaTime(), FrameLoop::kMaxFrameTime) << dt;
        // A zero-length frame adds no time, so any step it ran would come from time left over by
        // the long frame.
        bounded.RunFrame(0.0f);
        EXPECT_LE(steps, FrameLoop::kMaxStepsPerFrame) << dt << ": no backlog is carried into the next frame";
        // One step fewer than the maximum is accepted, since rounding can leave the last step just
        // short of its time.
        EXPECT_GE(steps, FrameLoop::kMaxStepsPerFrame - 1) << dt << ": a long frame still simulates its bound";
    }
    Time::SetTimeScale(1000.0f);
    int steps = 0;
    loop.AddHandler(FramePhase::Physics, [&] { ++steps; });
    loop.RunFrame(FrameLoop::kMaxFrameTime);
    // The scale is global, so it is put back before the check.
    Time::SetTimeScale(1.0f);
    EXPECT_LE(steps, FrameLoop::kMaxStepsPerFrame) << "a time scale cannot stretch the bound";
}

TEST_F(FrameLoopTest, HeadlessSkipsOnlyTheRenderPhase) {
    Record(FramePhase::Render, "render");
    Record(FramePhase::EndOfFrame, "end");
    loop.SetRenderEnabled(false);
    loop.RunFrame(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

}  // namespace
}  // namespace sixages
