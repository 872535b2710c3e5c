// Frame profiles: a frame's CPU time and its spans merged by name, nothing collected while off or from
// another thread, and spans too short to matter left out.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/FrameProfile.h"

namespace sixages {
namespace {

// Keeps the calling thread's CPU busy for at least `ms`. [Units: ms]
void Spin(double ms) {
    const double until = ThreadCpuMilliseconds() + ms;
    while (ThreadCpuMilliseconds() < until) {
    }
}

class FrameProfile_ : public ::testing::Test {
protected:
    void TearDown() override { FrameProfile::SetEnabled(false); }
};

TEST_F(FrameProfile_, AFrameHoldsItsSpansMergedByNameLongestFirst) {
    FrameProfile::SetEnabled(true);
    FrameProfile::BeginFrame();
    {
        const ProfileScope load("load");
        Spin(0.3);
    }
    {
        const ProfileScope build(std::string("build"));
        Spin(1.0);
    }
    {
        const ProfileScope again("load");
        Spin(0.3);
    }
    { const ProfileScope tiny("tiny"); }
    const FrameRecord frame = FrameProfile::EndFrame();

    EXPECT_GE(frame.cpuMs, 1.6);
    ASSERT_EQ(frame.spans.size(), 2u) << "the tiny span is left out";
    EXPECT_EQ(frame.spans[0].name, "build");
    EXPECT_EQ(frame.spans[1].name, "load");
    EXPECT_GE(frame.spans[1].ms, 0.6);
    EXPECT_LE(frame.spans[0].ms + frame.spans[1].ms, frame.cpuMs);

    FrameProfile::BeginFrame();
    EXPECT_TRUE(FrameProfile::EndFrame().spans.empty()) << "each frame starts empty";
}

TEST_F(FrameProfile_, NothingIsCollectedWhileOffOrFromAnotherThread) {
    FrameProfile::BeginFrame();
    {
        const ProfileScope scope("off");
        Spin(0.2);
    }
    const FrameRecord off = FrameProfile::EndFrame();
    EXPECT_EQ(off.cpuMs, 0.0);
    EXPECT_TRUE(off.spans.empty());

    FrameProfile::SetEnabled(true);
    FrameProfile::BeginFrame();
    std::thread([] {
        const ProfileScope scope("worker");
        Spin(0.2);
    }).join();
    const FrameRecord on = FrameProfile::EndFrame();
    EXPECT_TRUE(on.spans.empty());
    EXPECT_LT(on.cpuMs, 0.2) << "the worker's CPU time is not this thread's";
}

}  // namespace
}  // namespace sixages
