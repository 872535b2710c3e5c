/*
 * Checks how transforms combine position, rotation and scale through a hierarchy, and how parents
 * and sibling order change. Tests build objects in the fixture's scene, set local or world values,
 * and compare the results with hand-worked numbers, mostly within a tolerance because rotations
 * round. The fixture is named Transform and hides the engine class, hence sixages::Transform
 * throughout. References returned by the helpers point into the scene and are good only while it
 * lives.
 */
#include <gtest/gtest.h>

#include "../core/MathTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

class Transform : public ::testing::Test {
protected:
    sixages::Transform& Make(const char* name) { return scene_.CreateObject(name).GetTransform(); }

    // A parent that moves, turns and scales whatever hangs under it.
    sixages::Transform& MakeParent() {
        // All three parts differ from the identity, so a calculation that forgets the parent's
        // offset, turn or scale gives a wrong number. As a root, its local scale is also its world
        // scale.
        sixages::Transform& parent = Make("parent");
        parent.SetPosition({10.0f, 0.0f, 0.0f});
        parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
        parent.SetLocalScale({2.0f, 2.0f, 2.0f});
        return parent;
    }

    Scene scene_{"test"};
};

TEST_F(Transform, SetParentKeepsTheWorldPlacementByDefault) {
    sixages::Transform& parent = MakeParent();
    sixages::Transform& child = Make("child");
    child.SetPosition({1.0f, 2.0f, 3.0f});
    child.SetEulerAngles({0.0f, 0.0f, 30.0f});

    child.SetParent(&parent);

    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_TRUE(Near(child.Position(), {1.0f, 2.0f, 3.0f}, 1e-4f));
    EXPECT_TRUE(SameRotation(child.Rotation(), Quaternion::Euler(0.0f, 0.0f, 30.0f)));
    EXPECT_TRUE(Near(child.LossyScale(), Vector3::One()));
    // The parent doubles everything, so a world scale of 1 needs a local scale of 1 / 2 = 0.5.
    EXPECT_TRUE(Near(child.LocalScale(), {0.5f, 0.5f, 0.5f}));
    // By hand: (1, 2, 3) less the parent's position is (-9, 2, 3), turned back by 90 degrees it is
    // (-3, 2, -9), and halved it is (-1.5, 1, -4.5).
    EXPECT_TRUE(Near(child.LocalPosition(), parent.InverseTransformPoint({1.0f, 2.0f, 3.0f})));
}

TEST_F(Transform, SetParentWithoutKeepingTheWorldKeepsTheLocalValues) {
    sixages::Transform& parent = MakeParent();
    sixages::Transform& child = Make("child");
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});

    child.SetParent(&parent, false);

    EXPECT_TRUE(Near(child.LocalPosition(), {1.0f, 0.0f, 0.0f}));
    // Turned +X becomes -Z, doubled, then moved by the parent's position.
    EXPECT_TRUE(Near(child.Position(), {10.0f, 0.0f, -2.0f}, 1e-5f));
    EXPECT_TRUE(SameRotation(child.Rotation(), parent.Rotation()));
    EXPECT_TRUE(Near(child.LossyScale(), {2.0f, 2.0f, 2.0f}));

    // With no parent left, the kept local position (1, 0, 0) is the world position too.
    child.SetParent(nullptr, false);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_TRUE(Near(child.Position(), {1.0f, 0.0f, 0.0f}));
}

TEST_F(Transform, WorldRotationAndScaleComposeDownTheHierarchy) {
    sixages::Transform& top = Make("top");
    top.SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    top.SetLocalScale({2.0f, 2.0f, 2.0f});
    sixages::Transform& middle = top.GetSceneObject().CreateChild("middle").GetTransform();
    middle.SetLocalPosition({0.0f, 0.0f, 1.0f});
    middle.SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    middle.SetLocalScale({1.0f, 3.0f, 1.0f});
    sixages::Transform& leaf = middle.GetSceneObject().CreateChild("leaf").GetTransform();
    leaf.SetLocalPosition({0.0f, 1.0f, 0.0f});

    // The ancestor's rotation stands on the left; swapping the factors gives a different rotation.
    EXPECT_TRUE(SameRotation(leaf.Rotation(),
                             Quaternion::Euler(0.0f, 90.0f, 0.0f) * Quaternion::Euler(90.0f, 0.0f, 0.0f)));
    // Multiplied per axis: 2 * 1, 2 * 3, 2 * 1. The top's scale is uniform, so the middle's pitch
    // does not mix the axes.
    EXPECT_TRUE(Near(leaf.LossyScale(), {2.0f, 6.0f, 2.0f}, 1e-5f));
    // middle sits 2 along top's +Z (world +X); leaf 1 along middle's +Y, which is world +X too (pitched
    // +Y becomes +Z, turned +Z becomes +X), scaled by 3 * 2.
    EXPECT_TRUE(Near(middle.Position(), {2.0f, 0.0f, 0.0f}, 1e-5f));
    EXPECT_TRUE(Near(leaf.Position(), {8.0f, 0.0f, 0.0f}, 1e-5f));

    const Vector3 point{0.5f, -1.0f, 2.0f};
    EXPECT_TRUE(Near(leaf.InverseTransformPoint(leaf.TransformPoint(point)), point, 1e-5f));
    EXPECT_TRUE(Near(leaf.LocalToWorldMatrix().MultiplyPoint(point), leaf.TransformPoint(point)));
    // Directions ignore scale: the result equals Forward although the leaf is stretched by (2, 6,
    // 2).
    EXPECT_TRUE(Near(leaf.TransformDirection(Vector3::Forward()), leaf.Forward()));
}

TEST_F(Transform, ChildrenFollowWhenTheirParentChanges) {
    sixages::Transform& parent = Make("parent");
    sixages::Transform& child = parent.GetSceneObject().CreateChild("child").GetTransform();
    sixages::Transform& grandchild = child.GetSceneObject().CreateChild("grandchild").GetTransform();
    grandchild.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Read before the parent moves on purpose: if world values are cached, this fills the cache,
    // and the checks below then fail unless a change two levels up refreshes it.
    EXPECT_TRUE(Near(grandchild.Position(), {0.0f, 0.0f, 1.0f}));

    parent.SetPosition({5.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(grandchild.Position(), {5.0f, 0.0f, 1.0f}));

    parent.SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The offset (0, 0, 1) turns into (1, 0, 0) and is added to the parent's x of 5.
    EXPECT_TRUE(Near(grandchild.Position(), {6.0f, 0.0f, 0.0f}, 1e-5f));

    sixages::Transform& other = Make("other");
    other.SetPosition({0.0f, 7.0f, 0.0f});
    child.SetParent(&other, false);
    // The local values are kept, so the old parent's move and turn drop out and only the new
    // parent's 7 in y is added.
    EXPECT_TRUE(Near(grandchild.Position(), {0.0f, 7.0f, 1.0f}, 1e-5f));
}

TEST_F(Transform, EulerAnglesTurnTheAxesInTheLeftHandedFrame) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
        Vector3 up;
        Vector3 right;
    };
    // Each row gives the angles, then the expected forward, up and right. The axis turned about
    // stays put: a pitch of 90 leaves right alone, sends forward down and up forward.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Up(), Vector3::Right()},
        {{90.0f, 0.0f, 0.0f}, Vector3::Down(), Vector3::Forward(), Vector3::Right()},
        {{0.0f, 90.0f, 0.0f}, Vector3::Right(), Vector3::Up(), Vector3::Back()},
        {{0.0f, 0.0f, 90.0f}, Vector3::Forward(), Vector3::Left(), Vector3::Up()},
    };
    // One transform serves all the rows, so setting angles must replace the earlier rotation, not
    // add to it.
    sixages::Transform& transform = Make("turned");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler);
        transform.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(transform.Forward(), c.forward));
        EXPECT_TRUE(Near(transform.Up(), c.up));
        EXPECT_TRUE(Near(transform.Right(), c.right));
    }
}

TEST_F(Transform, EulerAnglesReadBackUnderATurnedParent) {
    sixages::Transform& parent = MakeParent();
    sixages::Transform& child = parent.GetSceneObject().CreateChild("child").GetTransform();

    child.SetEulerAngles({30.0f, 45.0f, 10.0f});

    EXPECT_TRUE(Near(child.EulerAngles(), {30.0f, 45.0f, 10.0f}, 1e-3f));
    // World yaw 45 under a parent yawed by 90 is 45 - 90 = -45 locally, which reads back as 315.
    // Pitch and roll are unchanged, as the parent turns about the y axis only.
    EXPECT_TRUE(Near(child.LocalEulerAngles(), {30.0f, 315.0f, 10.0f}, 1e-3f));
    child.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(SameRotation(child.Rotation(), parent.Rotation()));
}

TEST_F(Transform, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    struct Case {
        Vector3 from;
        Vector3 target;
    };
    // No row looks straight up or down: the up axis would then lie flat, and the check that its y
    // is positive could not hold.
    const Case cases[] = {
        {{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 10.0f}},
        {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}},
        {{0.0f, 5.0f, 0.0f}, {3.0f, 0.0f, -4.0f}},
        {{2.0f, 0.0f, 2.0f}, {-1.0f, 3.0f, 2.0f}},
    };
    // Under a turned parent, too: LookAt works in world space.
    sixages::Transform& parent = MakeParent();
    sixages::Transform& looker = parent.GetSceneObject().CreateChild("looker").GetTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " at " << c.target);
        looker.SetPosition(c.from);
        looker.LookAt(c.target);
        EXPECT_TRUE(Near(looker.Forward(), (c.target - c.from).Normalized(), 1e-5f));
        // A level right axis means no roll, but it would be level upside down as well; the next
        // check rules that out.
        EXPECT_NEAR(looker.Right().y, 0.0f, 1e-5f);
        EXPECT_GT(looker.Up().y, 0.0f);
    }
}

TEST_F(Transform, LookAtItsOwnPositionChangesNothing) {
    sixages::Transform& transform = Make("still");
    transform.SetEulerAngles({10.0f, 20.0f, 0.0f});
    const Quaternion before = transform.Rotation();
    // The offset to the target is zero and has no direction, so the old rotation must stay,
    // compared here without a tolerance.
    transform.LookAt(transform.Position());
    EXPECT_EQ(transform.Rotation(), before);
}

TEST_F(Transform, SiblingIndexOrdersChildrenAndRoots) {
    // The plain name works here because this file's fixture hides only Transform.
    SceneObject& parent = scene_.CreateObject("parent");
    sixages::Transform& a = parent.CreateChild("a").GetTransform();
    sixages::Transform& b = parent.CreateChild("b").GetTransform();
    sixages::Transform& c = parent.CreateChild("c").GetTransform();
    // Joins the child names in their current order, so each call after a change shows the whole
    // order as one string.
    const auto order = [&] {
        std::string names;
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
            names += parent.GetTransform().GetChild(i).GetSceneObject().Name();
        }
        return names;
    };
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(b.GetSiblingIndex(), 1);

    c.SetSiblingIndex(0);
    EXPECT_EQ(order(), "cab");
    a.SetAsLastSibling();
    EXPECT_EQ(order(), "cba");
    // Indices out of range are clamped, not refused: 99 means last and -5 means first.
    c.SetSiblingIndex(99);
    EXPECT_EQ(order(), "bac");
    c.SetSiblingIndex(-5);
    EXPECT_EQ(order(), "cba");
    EXPECT_EQ(a.GetSiblingIndex(), 2);

    b.SetParent(nullptr);
    EXPECT_EQ(order(), "ca");
    // Once detached, b's index counts among the scene's roots, where it joins at the end: 1, after
    // "parent".
    EXPECT_EQ(b.GetSiblingIndex(), scene_.RootCount() - 1);
    b.SetSiblingIndex(0);
    EXPECT_EQ(&scene_.GetRoot(0), &b.GetSceneObject());
}

TEST_F(Transform, SetParentRefusesItselfAndItsDescendants) {
    sixages::Transform& top = Make("top");
    sixages::Transform& below = top.GetSceneObject().CreateChild("below").GetTransform();

    EXPECT_THROW(top.SetParent(&top), std::invalid_argument);
    try {
        // Accepting this would close a loop, top under below under top. The checks after the catch
        // make sure the refused call left both links as they were.
        top.SetParent(&below);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "A transform cannot become a child of itself or of its own descendant");
    }
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(below.Parent(), &top);
}

TEST_F(Transform, GetChildOutsideTheChildrenThrows) {
    sixages::Transform& top = Make("top");
    top.GetSceneObject().CreateChild("only");
    EXPECT_EQ(top.ChildCount(), 1);
    // With one child the only valid index is 0, so 1 is the first one past the end.
    EXPECT_THROW(top.GetChild(1), std::out_of_range);
    EXPECT_THROW(top.GetChild(-1), std::out_of_range);
}

}  // namespace
}  // namespace sixages
