/*
 * Checks the transform matrix and the axis-aligned box built on the same vector types. The matrix
 * tests compare TRS with the same steps done by hand, then check inverses and the order of
 * products. The box tests work from a centre and half-sizes, and the last one joins both parts by
 * transforming a box with a matrix.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"

namespace sixages {
namespace {

struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The identity, then two placements with uneven scales and rotations about several axes, so that a
// wrong order of steps shows up.
const Placement kPlacements[] = {
    {{0, 0, 0}, Quaternion::Identity(), {1, 1, 1}},
    {{3, -2, 7}, Quaternion::Euler(30, 60, 90), {2, 0.5f, 1}},
    {{-10, 4, 0.5f}, Quaternion::Euler(-80, 200, 15), {0.25f, 3, 3}},
};

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 point{1, -2, 0.5f};
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
        const Vector3 scaled = Vector3::Scale(point, p.scale);
        EXPECT_TRUE(Near(m.MultiplyPoint(point), p.position + p.rotation * scaled, 1e-4f));
        // MultiplyVector leaves out the translation, so the expected value has no position.
        EXPECT_TRUE(Near(m.MultiplyVector(point), p.rotation * scaled, 1e-4f));
    }
}

TEST(Matrix4x4, InverseAndProductRoundTrip) {
    const Vector3 point{4, 0.5f, -3};
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
        EXPECT_TRUE(Near(m.Inverse().MultiplyPoint(m.MultiplyPoint(point)), point, 1e-4f));
        const Matrix4x4 identity = m * m.Inverse();
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(identity.m[i], Matrix4x4::Identity().m[i], 1e-5f) << "entry " << i;
        }
    }
}

// The child's origin (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved to (7, 0,
// 0). The opposite order would give (5, 0, 1).
TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
    const Matrix4x4 parent = Matrix4x4::TRS({5, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Matrix4x4 child = Matrix4x4::TRS({0, 0, 1}, Quaternion::Identity(), {1, 1, 1});
    // The child sits one unit in front of its parent, which faces +X and doubles sizes.
    EXPECT_TRUE(Near((parent * child).MultiplyPoint(Vector3::Zero()), {7, 0, 0}));
}

TEST(Bounds, CornersContainmentAndOverlapIncludeTheSurface) {
    const Bounds box{{1, 2, 3}, {1, 0.5f, 2}};
    EXPECT_EQ(box.Min(), (Vector3{0, 1.5f, 1}));
    EXPECT_EQ(box.Max(), (Vector3{2, 2.5f, 5}));
    EXPECT_EQ(box.Size(), (Vector3{2, 1, 4}));
    // The maximum corner itself counts as inside.
    EXPECT_TRUE(box.Contains({2, 2.5f, 5}));
    EXPECT_FALSE(box.Contains({2.01f, 2, 3}));

    struct Overlap {
        Bounds other;
        bool expected;
    };
    const Overlap cases[] = {
        {{{1, 2, 3}, {0.1f, 0.1f, 0.1f}}, true},  // inside
        {{{3, 2, 3}, {1, 1, 1}}, true},           // touching faces
        {{{3.5f, 2, 3}, {1, 1, 1}}, false},
        {{{1, 2, -1}, {1, 1, 1}}, false},  // apart along z only
    };
    for (const Overlap& c : cases) {
        EXPECT_EQ(box.Intersects(c.other), c.expected) << "centre " << c.other.center;
        // Overlap must not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(box), c.expected) << "centre " << c.other.center;
    }
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds box = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    // Only y at the bottom and x at the top grow, since 0.5 already lies within the z range.
    box.Encapsulate(Vector3{2, -1, 0.5f});
    EXPECT_EQ(box, Bounds::FromMinMax({0, -1, 0}, {2, 1, 1}));
    // This box spans -1 to 1 in x, -0.5 to 0.5 in y and 3 to 5 in z, so it changes just the
    // minimum x and the maximum z.
    box.Encapsulate(Bounds{{0, 0, 4}, {1, 0.5f, 1}});
    EXPECT_EQ(box, Bounds::FromMinMax({-1, -1, 0}, {2, 1, 5}));
}

TEST(Bounds, TransformBoundsEnclosesTheRotatedScaledBoxTightly) {
    const Bounds local{{0, 1, 0}, {1, 1, 2}};
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, -5}, Quaternion::Euler(0, 45, 0), {2, 1, 1});
    const Bounds world = TransformBounds(m, local);

    // Scaled to half-sizes (2, 1, 2) and turned 45 degrees about Y: x and z both reach 2*cos45 + 2*sin45.
    const float reach = 4.0f * 0.70710678f;
    // The turn about Y leaves the local centre (0, 1, 0) in place, so the world centre is the
    // translation plus 1 in y.
    EXPECT_TRUE(Near(world.center, {10, 1, -5}));
    EXPECT_TRUE(Near(world.extents, {reach, 1, reach}, 1e-4f));
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {0.0f, 2.0f}) {
            for (const float z : {-2.0f, 2.0f}) {
                const Vector3 corner = m.MultiplyPoint({x, y, z});
                // The small margin allows for rounding, as the corners that define the box lie
                // right on its surface.
                EXPECT_TRUE(Bounds({world.center, world.extents + Vector3::One() * 1e-4f}).Contains(corner));
            }
        }
    }
}

}  // namespace
}  // namespace sixages
