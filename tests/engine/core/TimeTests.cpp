/*
 * Drives the static frame clock by hand and reads back its scaled and unscaled values. BeginFrame
 * takes the unscaled duration and applies the time scale set before it, so the order of
 * SetTimeScale and BeginFrame matters. The clock is shared by the whole process, so tests that
 * count on a fresh one call Reset first.
 */
#include "engine/core/Time.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sixages {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct FrameStep {
    float timeScale;
    float unscaledDelta;
    float expectedDelta;
    double expectedTime;          // scaled, at the start of the frame
    double expectedUnscaledTime;  // at the start of the frame
};

TEST(Time, FramesAdvanceTheClocksAtTheirScale) {
    Time::Reset();
    // Each row is one frame, and the times lag one frame behind the deltas. Frame 3 starts at
    // scaled 0.1 + 0.1 = 0.2 and unscaled 0.1 + 0.2 = 0.3. Scale 0 in frame 4 holds scaled time at
    // 0.3 while unscaled time goes on from 0.35 to 0.6.
    const FrameStep steps[] = {
        {1.0f, 0.1f, 0.1f, 0.0, 0.0},   {0.5f, 0.2f, 0.1f, 0.1, 0.1}, {2.0f, 0.05f, 0.1f, 0.2, 0.3},
        {0.0f, 0.25f, 0.0f, 0.3, 0.35}, {1.0f, 0.1f, 0.1f, 0.3, 0.6},
    };
    int frame = 0;
    for (const FrameStep& s : steps) {
        Time::SetTimeScale(s.timeScale);
        Time::BeginFrame(s.unscaledDelta);
        ++frame;
        EXPECT_EQ(Time::FrameCount(), frame);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), s.expectedDelta) << "frame " << frame;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), s.unscaledDelta) << "frame " << frame;
        EXPECT_NEAR(Time::CurrentTime(), s.expectedTime, 1e-6) << "frame " << frame;
        EXPECT_NEAR(Time::UnscaledTime(), s.expectedUnscaledTime, 1e-6) << "frame " << frame;
    }
}

TEST(Time, ScaleChangedDuringAFrameShowsFromTheNextFrame) {
    Time::Reset();
    Time::BeginFrame(0.1f);
    Time::SetTimeScale(0.0f);
    // The running frame keeps the delta fixed when it began, so code reading it before and after
    // the change sees one value.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST(Time, ResetReturnsToBeforeTheFirstFrame) {
    // A scale other than 1 and two frames move each value away from its default, so Reset has
    // something to undo.
    Time::SetTimeScale(3.0f);
    Time::BeginFrame(0.5f);
    Time::BeginFrame(0.5f);
    Time::Reset();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::CurrentTime(), 0.0);
    EXPECT_EQ(Time::UnscaledTime(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST(Time, NegativeScaleOrDurationIsRejected) {
    Time::Reset();
    EXPECT_THAT([] { Time::SetTimeScale(-0.5f); },
                ThrowsMessage<std::invalid_argument>(StrEq("Time scale must not be negative")));
    EXPECT_THAT([] { Time::BeginFrame(-0.01f); },
                ThrowsMessage<std::invalid_argument>(StrEq("Frame duration must not be negative")));
    // A rejected call must leave the clock as it was: the scale is still 1 and no frame was
    // counted.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
}  // namespace sixages
