/*
 * Checks the vector types and the scalar helpers in Mathf, mostly where a plain formula would
 * break: lengths near zero, steps past the target, equal range ends and angles that wrap. Exact
 * equality is used where a function must return a given value unchanged, and tolerant comparison
 * where rounding is expected.
 */
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace sixages {
namespace {

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // The three axes follow each other in a cycle, and swapping the operands would flip the sign
    // of the result.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector3, NormalizedHasUnitLengthExceptForTinyVectors) {
    EXPECT_NEAR((Vector3{3, -4, 12}.Normalized().Magnitude()), 1.0f, 1e-6f);
    // Too short to give a reliable direction, so the result is zero and not a unit vector. Callers
    // must allow for that.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_EQ((Vector2{0, 0}).Normalized(), Vector2::Zero());
}

TEST(Vector3, MoveTowardsStepsByTheMaximumAndNeverOvershoots) {
    const Vector3 from{0, 0, 0};
    const Vector3 to{0, 3, 4};
    // The distance is 5, so a step of 2 covers two fifths of {0, 3, 4}.
    EXPECT_TRUE(Near(Vector3::MoveTowards(from, to, 2), {0, 1.2f, 1.6f}));
    EXPECT_EQ(Vector3::MoveTowards(from, to, 5), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 50), to);
    // The distance is zero here, so dividing by it to get a direction would give NaN.
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1), to);
}

TEST(Vector3, ApproximatelyToleratesRoundingWhereEqualityDoesNot) {
    const Vector3 a{0.1f, 0.2f, 0.3f};
    // The added 1e-7 is well above the float spacing near 0.1, so the two differ however the
    // multiplication and division round.
    const Vector3 b = a * 3.0f / 3.0f + Vector3{1e-7f, 0, 0};
    EXPECT_NE(a, b);
    EXPECT_TRUE(Vector3::Approximately(a, b));
    EXPECT_FALSE(Vector3::Approximately(a, a + Vector3{1e-3f, 0, 0}));
}

TEST(Mathf, AngleAndRangeHelpersWrapAndClamp) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // 540 is one full turn plus 180, and the half turn is reported as positive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
    // Adding 360 to so small a negative number rounds to 360 itself, which lies outside the
    // half-open range, so the result must be 0.
    EXPECT_EQ(Mathf::Repeat(-1e-9f, 360), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 40), 1);
    // Equal ends would divide by zero; the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 40), 0);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, -1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 1.2f, 0.5f), 1.2f);
}

}  // namespace
}  // namespace sixages
