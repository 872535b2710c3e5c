/*
 * Checks the seeded random generator for repeatable sequences, range limits and an even spread.
 * The generator is static and its state is shared by the whole process, so each test seeds it
 * before drawing and does not depend on which test ran earlier. The statistical checks run on
 * fixed seeds too, so they give the same answer on each run.
 */
#include "engine/core/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace sixages {
namespace {

// Reseeds and then mixes four kinds of draw, giving 32 floats. A draw that took its numbers from
// anywhere but the seeded state would make two runs differ.
std::vector<float> Draws(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(static_cast<float>(Random::Range(-50, 50)));
        draws.push_back(Random::Range(-3.0f, 3.0f));
        draws.push_back(Random::InsideUnitSphere().x);
    }
    return draws;
}

TEST(Random, SameSeedRepeatsTheSequence) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
}

TEST(Random, SequenceOfASeedStaysTheSameAcrossBuilds) {
    // Recorded replays depend on these exact numbers; change them only together with the generator.
    Random::InitState(42);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) {
        draws.push_back(Random::Range(0, 1000000));
    }
    EXPECT_EQ(draws, (std::vector<int>{413701, 969787, 3983, 539537, 650083, 594796}));
}

TEST(Random, IntRangeCoversMinToBelowMax) {
    struct Case {
        int min, max;
    };
    // The upper end is excluded: {-2, 3} must give exactly -2 to 2, and {0, 1} only 0. With at
    // most seven values and 2000 draws, an even generator has practically no chance of leaving one
    // out.
    const Case cases[] = {{-2, 3}, {0, 1}, {100, 107}, {-7, -4}};
    Random::InitState(1);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            seen.insert(Random::Range(c.min, c.max));
        }
        std::set<int> expected;
        for (int v = c.min; v < c.max; ++v) {
            expected.insert(v);
        }
        EXPECT_EQ(seen, expected) << "Range(" << c.min << ", " << c.max << ")";
    }
}

TEST(Random, IntRangeWithoutRoomGivesMinAndFullRangeStaysBelowMax) {
    Random::InitState(2);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(10, 3), 10);
    for (int i = 0; i < 1000; ++i) {
        // The span from INT_MIN to INT_MAX does not fit in an int, so a plain signed max - min
        // would overflow here.
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(Random, FloatRangeReachesBothEndsAndStaysInside) {
    struct Case {
        float min, max;
    };
    // Float ends may come in either order, so {3, 1} draws from 1 to 3, whereas the int version
    // gives min for reversed ends.
    const Case cases[] = {{-1.5f, 2.5f}, {0.0f, 1.0f}, {3.0f, 1.0f}};
    Random::InitState(3);
    for (const Case& c : cases) {
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        // Both start at the opposite end, so the checks below fail unless draws really come near
        // each limit.
        float smallest = high;
        float largest = low;
        for (int i = 0; i < 20000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // An even spread puts about 20 of the 20000 draws into each thousandth of the range.
        EXPECT_LT(smallest - low, (high - low) * 1e-3f) << "Range(" << c.min << ", " << c.max << ")";
        EXPECT_LT(high - largest, (high - low) * 1e-3f) << "Range(" << c.min << ", " << c.max << ")";
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, PointsStayInsideTheUnitShapesAndFillThem) {
    Random::InitState(4);
    Vector3 sum = Vector3::Zero();
    float farthest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const Vector3 inside = Random::InsideUnitSphere();
        const Vector2 circle = Random::InsideUnitCircle();
        const Vector3 onSurface = Random::OnUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        ASSERT_LE(circle.SqrMagnitude(), 1.0f);
        ASSERT_NEAR(onSurface.Magnitude(), 1.0f, 1e-5f);
        sum += inside;
        farthest = std::max(farthest, inside.Magnitude());
    }
    // About 3% of a ball's volume lies beyond radius 0.99, roughly 150 of the 5000 points.
    EXPECT_GT(farthest, 0.99f);
    // The average of evenly spread points lies close to the centre, so a generator that favours
    // one side shows up here.
    EXPECT_LT((sum / 5000.0f).Magnitude(), 0.05f);
}

}  // namespace
}  // namespace sixages
