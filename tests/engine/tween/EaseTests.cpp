/*
 * Checks the easing curves, which map a time fraction to a progress fraction, exactly at and
 * beyond both ends and within 1e-6 at points in between.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using sixages::Ease;
using sixages::EaseValue;

// Kept by hand: a new curve gets the end-point test only once it is listed here.
constexpr Ease kAll[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
                         Ease::OutCubic, Ease::InOutSine, Ease::OutQuart};

TEST(Ease, EveryCurveStartsExactlyAtZeroAndEndsExactlyAtOne) {
    struct End {
        float t;
        float expected;
    };
    // Times outside 0 to 1 must clamp: -1 gives 0 and 2 gives 1.
    const End ends[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const Ease ease : kAll) {
        for (const End& end : ends) {
            EXPECT_EQ(EaseValue(ease, end.t), end.expected)
                << "ease " << static_cast<int>(ease) << " t " << end.t;
        }
    }
}

TEST(Ease, CurvesBendAsTheirNamesSay) {
    struct Point {
        Ease ease;
        float t;
        float expected;
    };
    // For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and OutQuart at 0.5 is 1 - 0.0625
    // = 0.9375.
    const Point points[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},  {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutQuart, 0.5f, 0.9375f},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-6f)
            << "ease " << static_cast<int>(p.ease) << " t " << p.t;
    }
}

}  // namespace
