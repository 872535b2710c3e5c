/*
 * Checks the quaternion type by turning known vectors and comparing rotations, with angles in
 * degrees. Fixed axis results pin the handedness and the Z, X, Y order of Euler first. The later
 * tests then use Euler and AngleAxis to build inputs and expected values for LookRotation,
 * Inverse, Slerp, RotateTowards and Angle, so when several tests fail together the Euler ones are
 * the place to start. Rotations are mostly compared with SameRotation and vectors with Near.
 * EXPECT_EQ is kept for results that must be exact, such as landing on the target.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace sixages {
namespace {

// One row: the rotation built from euler, in degrees as pitch, yaw and roll, must turn input into
// expected.
struct EulerTurn {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerTurnsVectorsInTheLeftHandedYUpFrame) {
    // The rows with two angles are the ones that catch a wrong order. For {90, 90, 0}, pitch takes
    // up to forward and yaw then takes forward to right. Yaw first would leave up alone and pitch
    // would end at forward.
    const EulerTurn cases[] = {
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},  // pitch 90 looks straight down
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // yaw 90 turns right
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},       // roll 90 tips the right side up
        {{0, 180, 0}, Vector3::Right(), Vector3::Left()},
        // Z, then X, then Y: the roll happens first, the yaw last.
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
    };
    for (const EulerTurn& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << c.euler;
    }
}

TEST(Quaternion, EulerComposesRollThenPitchThenYaw) {
    const Vector3 angles[] = {{30, 45, 60}, {-75, 120, 10}, {200, -30, 300}};
    for (const Vector3 e : angles) {
        // In a product the right-hand factor acts first on a vector, so roll stands last here and
        // yaw first.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward());
        // A quaternion and its negation are the same turn, so comparing components directly would
        // be too strict.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << "Euler" << e;
    }
}

// A row whose two sides differ names one rotation by two sets of angles.
struct EulerRoundTrip {
    Vector3 input;
    Vector3 expected;  // the canonical angles EulerAngles reports for the same rotation
};

TEST(Quaternion, EulerAnglesGivesBackTheRotationInZeroTo360) {
    // Angles outside the range wrap: {-30, -45, 400} reads {330, 315, 40}. At pitch 90 only yaw
    // minus roll can be told, so {90, 30, 10} gives yaw 30 - 10 = 20. At 270 it is their sum, so
    // {270, 50, 20} gives yaw 70.
    const EulerRoundTrip cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 350}, {10, 200, 350}}, {{-30, -45, 400}, {330, 315, 40}},
        {{300, 20, 170}, {300, 20, 170}}, {{89, 10, 20}, {89, 10, 20}},
        {{120, 0, 0}, {60, 180, 180}},  // pitch past vertical reads as the equivalent upright form
        {{90, 30, 10}, {90, 20, 0}},    // looking straight down, yaw and roll merge and roll reads 0
        {{270, 50, 20}, {270, 70, 0}},
    };
    for (const EulerRoundTrip& c : cases) {
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 angles = q.EulerAngles();
        EXPECT_TRUE(Near(angles, c.expected, 2e-3f)) << "Euler" << c.input;
        // Turning the angles back into a quaternion also guards the table: expected angles that
        // named another rotation would pass the check above and fail here.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << "Euler" << c.input;
        // The range is half open, so a full turn must read as 0 and not as 360.
        for (const float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesSurvivesNearlyVerticalPitch) {
    // These pitches lie just either side of straight down, next to straight up, and exactly on
    // straight down. Yaw and roll are nearly interchangeable there and single angles may come out
    // quite different, so the test compares the rotation and not the numbers.
    const Vector3 angles[] = {{89.99f, 40, 25}, {90.01f, 40, 25}, {269.995f, 300, 100}, {90, 0, 0}};
    for (const Vector3 e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q)) << "Euler" << e;
    }
}

struct Look {
    Vector3 forward;
    Vector3 up;
};

TEST(Quaternion, LookRotationTurnsForwardOntoTheTargetAndKeepsUpUpright) {
    // Targets need not have unit length, as in {0, 0, -3}, and up need not be perpendicular to
    // forward, as in {1, 1, 1} with {0, 1, 0}.
    const Look cases[] = {
        {{0, 0, 1}, {0, 1, 0}},         {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -3}, {0, 1, 0}},
        {{1, 1, 1}, {0, 1, 0}},         {{0, -1, 1}, {0, 1, 0}}, {{2, 0, 1}, {0, 0, -1}},
        {{0.3f, -0.2f, -1}, {1, 1, 0}},
    };
    for (const Look& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        const Vector3 forward = c.forward.Normalized();
        EXPECT_TRUE(Near(q * Vector3::Forward(), forward)) << "forward " << c.forward;
        // Forward alone would leave the roll free. The right axis fixes it: for forward {1, 0, 0}
        // and up {0, 1, 0} the cross product is {0, 0, -1}, the right-hand side of someone facing
        // +X.
        EXPECT_TRUE(Near(q * Vector3::Right(), Vector3::Cross(c.up, forward).Normalized()))
            << "forward " << c.forward;
        // The turned up axis equals the given one only when that is perpendicular to forward, so
        // the test asks just for the same side. For forward {1, 1, 1} the dot product is about
        // 0.82.
        EXPECT_GT(Vector3::Dot(q * Vector3::Up(), c.up), 0.0f) << "forward " << c.forward;
    }
}

TEST(Quaternion, LookRotationAlongUpStillFacesTheTarget) {
    // With forward parallel to up the cross product is zero and gives no right axis, so a fallback
    // has to choose the roll. Looking down it must match a plain pitch of 90. Looking up only the
    // direction is checked, and a zero direction gives exactly the identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Down()), Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(35, -120, 80);
    const Vector3 v{1.5f, -2, 0.25f};
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
}

TEST(Quaternion, SlerpHitsBothEndsAndHalvesTheAngleAtTheMiddle) {
    struct Pair {
        Quaternion a, b;
    };
    const Pair pairs[] = {
        {Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up())},
        {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-40, 170, 5)},
        // 270 degrees one way is 90 the other: the blend takes the short way.
        {Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up())},
    };
    for (const Pair& p : pairs) {
        // The shorter turn between the two, so the third pair gives 90 and not 270.
        const float angle = Quaternion::Angle(p.a, p.b);
        const Quaternion middle = Quaternion::Slerp(p.a, p.b, 0.5f);
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(p.a, p.b, 0), p.a));
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(p.a, p.b, 1), p.b));
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(p.a, p.b, 7), p.b));  // t is clamped
        // Being half the angle from both ends places the middle on the short arc. A blend the long
        // way round would sit 135 degrees from each end of the third pair.
        EXPECT_NEAR(Quaternion::Angle(p.a, middle), angle / 2, 1e-3f);
        EXPECT_NEAR(Quaternion::Angle(middle, p.b), angle / 2, 1e-3f);
    }
    // The angles above do not tell which side the middle lies on. A turn of 270 is the same as
    // -90, so halfway is -45.
    EXPECT_TRUE(SameRotation(
        Quaternion::Slerp(Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up()), 0.5f),
        Quaternion::AngleAxis(-45, Vector3::Up())));
}

TEST(Quaternion, RotateTowardsStepsAtMostMaxDegreesAndLandsExactly) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::AngleAxis(30, Vector3::Up())));
    // Exact equality: once the step covers the remaining 90 degrees the target itself comes back,
    // so a caller can compare with it to see that the turn is finished.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 90), to);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 0), from);
}

TEST(Quaternion, AngleMeasuresTheTurnBetweenRotationsWhateverTheSign) {
    const Quaternion q = Quaternion::AngleAxis(40, Vector3{1, 2, 3});
    // Flipping the sign of all four components leaves the rotation unchanged, so the angle between
    // the two must be 0 although their dot product is -1.
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 40, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0, 1e-3f);
    // A turn of 250 is measured the short way: 360 - 250 = 110.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(250, Vector3::Right())), 110,
                1e-3f);
    EXPECT_NEAR(std::abs(Quaternion::Dot(q, negated)), 1, 1e-6f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
    // The last two pairs are the degenerate ones. Opposite directions have a zero cross product,
    // so the axis must be picked some other way, and parallel directions of different length need
    // no turn at all.
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 0, 1}}, {{1, 2, 3}, {-2, 0.5f, 1}}, {{0, 0, 1}, {0, 0, -1}}, {{0, 1, 0}, {0, 5, 0}}};
    for (const auto& p : pairs) {
        // A rotation keeps length, so both sides are normalised before they are compared.
        EXPECT_TRUE(Near(Quaternion::FromToRotation(p[0], p[1]) * p[0].Normalized(), p[1].Normalized()))
            << p[0] << " to " << p[1];
    }
}

}  // namespace
}  // namespace sixages
