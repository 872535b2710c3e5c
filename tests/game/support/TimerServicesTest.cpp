// The countdown and the delayed action run on a scheduler of the test's own, ticked by a headless frame
// loop of 1/60 s frames; every publication is logged with the frame it came in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/rx/FrameScheduler.h"
#include "game/support/utils/IntervalTimeManager.h"
#include "game/support/utils/ScheduledExecutorService.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TimerServices : public ::testing::Test {
protected:
    // Time is global state, so it is reset on both sides of each test to keep frame counts from
    // leaking between them.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // Rounds to whole frames, so 2 s is 120 frames. Time advances before the scheduler ticks, so
    // due work sees the new frame.
    void RunSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(kFrame);
            scheduler.Tick();
        }
    }
    // "<value>@<second>" for every remaining time, "elapsed@<second>" for the end.
    void Watch(IntervalTimeManager& timer) {
        // The handles are kept in the fixture for the length of the test. Call this before
        // StartTimer, so that the value published at second 0 is logged.
        subscriptions.push_back(timer.RemainTimeUpdated().Subscribe(
            [this](TimeSpan left) { log.push_back(Format(left.count()) + "@" + Second()); }));
        subscriptions.push_back(
            timer.Elapsed().Subscribe([this](Unit) { log.push_back("elapsed@" + Second()); }));
    }
    static std::string Format(double value) {
        std::string text = std::to_string(value);
        // to_string writes six decimals: "2.500000" becomes "2.5", and "3.000000" becomes "3." and
        // then loses its point.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    }
    // Rounds to the nearest second, so a publication a frame early or late gets the same label.
    static std::string Second() { return Format(static_cast<int>(Time::FrameCount() / 60.0 + 0.5)); }

    FrameScheduler scheduler;
    std::vector<std::string> log;
    std::vector<DisposablePtr> subscriptions;
};

TEST_F(TimerServices, CountdownPublishesEachSecondThenElapsed) {
    // Elapsed comes a full second after the first value at or below zero. An interval of 2.5
    // therefore publishes -0.5 at second 3 and ends at 4, and an interval of 0 still publishes
    // once.
    const struct {
        double interval;
        std::vector<std::string> expected;
    } cases[] = {
        {3.0, {"3@0", "2@1", "1@2", "0@3", "elapsed@4"}},
        {2.5, {"2.5@0", "1.5@1", "0.5@2", "-0.5@3", "elapsed@4"}},
        {0.0, {"0@0", "elapsed@1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        Time::Reset();
        log.clear();
        IntervalTimeManager timer(scheduler);
        Watch(timer);
        timer.StartTimer(TimeSpan(c.interval));
        // Runs past the last expected entry, so anything published after the end would show up in
        // the log.
        RunSeconds(6.0f);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TimerServices, RestartEndsTheRunningCountdown) {
    IntervalTimeManager timer(scheduler);
    Watch(timer);
    timer.StartTimer(TimeSpan(5.0));
    RunSeconds(2.0f);
    // Both countdowns publish around second 2: 3 from the old one and 1 from the new. Had the old
    // one survived, its 2 would appear at second 3.
    timer.StartTimer(TimeSpan(1.0));
    RunSeconds(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"5@0", "4@1", "3@2", "1@2", "0@3", "elapsed@4"}));
}

TEST_F(TimerServices, DelayedActionsRunAfterTheirDelayAndDisposeCancelsThePendingOnes) {
    ScheduledExecutorService executor(scheduler);
    executor.Schedule([this] { log.push_back("late@" + Second()); }, 3.0f);
    executor.Schedule([this] { log.push_back("soon@" + Second()); }, 1.0f);
    // A null action is accepted and does nothing when its delay is over.
    executor.Schedule(nullptr, 0.5f);
    RunSeconds(2.0f);
    // At second 2 only the 3 s action is pending. The next run goes past its time to show that it
    // was dropped.
    executor.Dispose();
    RunSeconds(3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"soon@1"}));
    // A negative delay is refused with an exception, even after Dispose.
    EXPECT_THROW(executor.Schedule([] {}, -1.0f), std::invalid_argument);
}

TEST_F(TimerServices, TheEmptyExecutorRunsAtOnce) {
    ScheduledExecutorServiceEmpty executor;
    // The action runs inside Schedule whatever the delay; no frame is ticked in this test.
    executor.Schedule([this] { log.push_back("now"); }, 10.0f);
    executor.Schedule(nullptr, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
}

}  // namespace
}  // namespace sixages::game
