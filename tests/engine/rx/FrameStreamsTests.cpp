/*
 * Drives timers, intervals and per-frame streams by hand and checks the exact frame on which each
 * value and completion arrives. RunFrames begins a clock frame and then ticks the fixture's
 * scheduler. Watch subscribes a stream and logs its values with the frame number, and Frames
 * reduces that log to the frame numbers. The clock is static and is reset around each test, so the
 * first frame run is number 1.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/FrameStreams.h"

namespace {

using sixages::DisposablePtr;
using sixages::Observable;
using sixages::Time;
using sixages::Unit;
namespace rx = sixages::rx;

// A headless update loop: each frame begins the clock and ticks a scheduler of the test's own.
// Every value and completion is logged with the frame it arrived in.
class FrameStreams : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    void RunFrames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick, so streams fired by the tick see the new frame's
            // time and number.
            Time::BeginFrame(dt);
            scheduler_.Tick();
        }
    }

    DisposablePtr Watch(const Observable<long>& stream) {
        return stream.Subscribe([this](long v) { values_.emplace_back(Time::FrameCount(), v); },
                                [this] { completedAt_ = Time::FrameCount(); });
    }

    DisposablePtr WatchUnits(const Observable<Unit>& stream) {
        // Turns each unit into the value 0, so streams without a value share the same log.
        return Watch(stream.Select([](Unit) { return 0L; }));
    }

    std::vector<int> Frames() const {
        std::vector<int> frames;
        for (const auto& [frame, value] : values_) {
            frames.push_back(frame);
        }
        return frames;
    }

    sixages::FrameScheduler scheduler_;
    std::vector<std::pair<int, long>> values_;  // (frame, value)
    int completedAt_ = -1;
};

// One timer and the frame it must fire on. The amount is cut to a whole number when the timer
// counts frames.
struct TimerCase {
    const char* name;
    bool byFrames;
    float amount;  // frames or seconds
    float dt;
    int expectedFrame;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameTimers : public FrameStreams, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(FrameTimers, FireOnceOnTheExpectedFrameAndComplete) {
    const auto& c = GetParam();
    Watch(c.byFrames ? rx::TimerFrames(static_cast<int>(c.amount), scheduler_)
                     : rx::Timer(c.amount, scheduler_));
    // The five frames beyond the expected one would reveal a timer that fires twice.
    RunFrames(c.expectedFrame + 5, c.dt);

    EXPECT_EQ(values_, (std::vector<std::pair<int, long>>{{c.expectedFrame, 0}}));
    EXPECT_EQ(completedAt_, c.expectedFrame);
    // A finished timer must also leave the scheduler, or it would go on taking part in each tick.
    EXPECT_EQ(scheduler_.Count(), 0u);
}

// With 0.25 s frames, a 0.3 s timer is not yet due at 0.25 s and fires at 0.5 s, on frame 2. The 7
// s case adds up ten steps of 0.7 s, which float cannot hold exactly, and a sum a hair short of 7
// must not delay it to frame 11.
INSTANTIATE_TEST_SUITE_P(
    FrameStreams, FrameTimers,
    ::testing::Values(TimerCase{"ZeroFramesIsTheNextTick", true, 0, 1.0f / 60, 1},
                      TimerCase{"OneFrame", true, 1, 1.0f / 60, 1},
                      TimerCase{"FifteenFrames", true, 15, 1.0f / 60, 15},
                      TimerCase{"ZeroSecondsIsTheNextTick", false, 0.0f, 1.0f / 60, 1},
                      TimerCase{"OneSecondAtSixtyFps", false, 1.0f, 1.0f / 60, 60},
                      TimerCase{"DueBetweenFramesFiresOnTheLaterOne", false, 0.3f, 0.25f, 2},
                      TimerCase{"InexactFrameTimeStillFiresOnTime", false, 7.0f, 0.7f, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameStreams, TimersCountFromTheFrameAfterTheSubscribingOne) {
    RunFrames(5, 0.1f);
    Watch(rx::TimerFrames(3, scheduler_));
    Watch(rx::Timer(0.3f, scheduler_));
    // Both timers are subscribed after frame 5. Three frames, or 0.3 s at 0.1 s a frame, bring
    // both to frame 8.
    RunFrames(5, 0.1f);
    EXPECT_EQ(Frames(), (std::vector<int>{8, 8}));
}

TEST_F(FrameStreams, TimerCountsScaledTime) {
    Time::SetTimeScale(0.5f);
    Watch(rx::Timer(1.0f, scheduler_));
    // At half speed a 0.25 s frame adds 0.125 s, so one scaled second takes 8 frames.
    RunFrames(10, 0.25f);
    EXPECT_EQ(Frames(), std::vector<int>{8});
}

TEST_F(FrameStreams, IntervalRepeatsWithoutDrift) {
    Watch(rx::Interval(0.3f, scheduler_));
    RunFrames(10, 0.25f);  // due at 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4 s
    // Each due time is a multiple of the period, not counted from the last firing. The first value
    // comes late, at 0.5 s, yet the second is still due at 0.6 s and arrives on frame 3. Counting
    // from 0.5 s would move it to frame 4. Frame 7 ends at 1.75 s, before the 1.8 s mark, and has
    // no value.
    EXPECT_EQ(values_, (std::vector<std::pair<int, long>>{
                           {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {8, 5}, {9, 6}, {10, 7}}));
    EXPECT_EQ(completedAt_, -1);
}

TEST_F(FrameStreams, NextFrameFiresOnceInTheFollowingFrame) {
    RunFrames(2);
    WatchUnits(rx::NextFrame(scheduler_));
    RunFrames(3);
    EXPECT_EQ(Frames(), std::vector<int>{3});
    EXPECT_EQ(completedAt_, 3);
}

TEST_F(FrameStreams, EveryUpdateEmitsEachFrameUntilDisposed) {
    const auto handle = WatchUnits(rx::EveryUpdate(scheduler_));
    RunFrames(3);
    handle->Dispose();
    RunFrames(2);
    EXPECT_EQ(Frames(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scheduler_.Count(), 0u);
}

TEST_F(FrameStreams, DisposingBeforeTheDueFramePreventsTheTimer) {
    const auto byFrames = Watch(rx::TimerFrames(5, scheduler_));
    const auto bySeconds = Watch(rx::Timer(0.05f, scheduler_));
    // Stops one frame before the 0.05 s timer is due, so both timers are still waiting when they
    // are disposed.
    RunFrames(2);
    byFrames->Dispose();
    bySeconds->Dispose();
    RunFrames(10);
    EXPECT_TRUE(values_.empty());
    EXPECT_EQ(completedAt_, -1);
}

TEST_F(FrameStreams, HandlerMayDisposeWorkDueLaterInTheSameTick) {
    DisposablePtr second;
    // Both timers are due on frame 2, and this one is subscribed first. Its handler disposes the
    // other within the same tick, which must then be skipped although it was already due.
    rx::TimerFrames(2, scheduler_).Subscribe([&](long) { second->Dispose(); });
    second = Watch(rx::TimerFrames(2, scheduler_));
    RunFrames(4);
    EXPECT_TRUE(values_.empty());
}

TEST_F(FrameStreams, IntervalHandlerMayDisposeItsOwnSubscription) {
    DisposablePtr self;
    // A period of zero gives one value per frame, so the value 2 comes on frame 3 and the
    // subscription ends inside its own handler.
    self = rx::Interval(0.0f, scheduler_).Subscribe([&](long v) {
        values_.emplace_back(Time::FrameCount(), v);
        if (v == 2) {
            self->Dispose();
        }
    });
    RunFrames(6);
    EXPECT_EQ(Frames(), (std::vector<int>{1, 2, 3}));
}

TEST_F(FrameStreams, WorkStartedDuringATickFirstRunsInTheNextOne) {
    // The handler runs on frame 2, and neither stream it starts may join that tick. Both deliver
    // on frame 3, the timer completes, and the update stream goes on alone to frame 4.
    rx::TimerFrames(2, scheduler_).Subscribe([&](long) {
        WatchUnits(rx::EveryUpdate(scheduler_));
        Watch(rx::TimerFrames(0, scheduler_));
    });
    RunFrames(4);
    EXPECT_EQ(Frames(), (std::vector<int>{3, 3, 4}));
}

TEST_F(FrameStreams, FactoriesUseTheMainSchedulerByDefault) {
    Watch(rx::TimerFrames(1));
    // The test's own scheduler stays empty, so the timer went elsewhere. The main scheduler is
    // then ticked by hand, and the one-frame timer completes there on that tick.
    EXPECT_EQ(scheduler_.Count(), 0u);
    Time::BeginFrame(1.0f / 60);
    sixages::FrameScheduler::Main().Tick();
    EXPECT_EQ(Frames(), std::vector<int>{1});
}

TEST_F(FrameStreams, NegativeAmountsAreRejected) {
    // The factory call itself throws, without waiting for a subscription.
    EXPECT_THROW(rx::TimerFrames(-1, scheduler_), std::invalid_argument);
    EXPECT_THROW(rx::Timer(-0.5f, scheduler_), std::invalid_argument);
    EXPECT_THROW(rx::Interval(-1.0f, scheduler_), std::invalid_argument);
}

}  // namespace
