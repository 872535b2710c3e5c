/*
 * Checks the volume a collider occupies once size, centre, scale and rotation are combined. One
 * way is indirect: a probe ball is moved to a point, the world steps, and the trigger events tell
 * whether the ball touches. The other compares the numbers of WorldShape, which needs no step.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using sixages::Collider;
using sixages::ColliderShape;
using sixages::Quaternion;
using sixages::Ref;
using sixages::SceneObject;
using sixages::Vector3;

// Builds the collider under test on a fresh object at the origin.
using Make = std::function<void(SceneObject&, sixages::PhysicsWorld&)>;

// Each volume is probed with a small trigger ball: placed just inside the volume it must report a touch,
// placed just outside it must not. That checks the scale rules and the hand-over to the collision world.
class ColliderShapes : public ::testing::Test {
protected:
    // The answer comes from touching_, which the probe's handlers change on enter and exit. A test
    // must subscribe them first, and the flag keeps its value in a step without events.
    bool Touches(Vector3 point) {
        probe_.GetTransform().SetPosition(point);
        world_.Step();
        return touching_;
    }

    // Declared before the scene, so the colliders are destroyed while their world still exists.
    sixages::PhysicsWorld world_;
    sixages::Scene scene_{"shapes"};
    SceneObject& holder_ = scene_.CreateObject("holder");
    sixages::SphereCollider& probe_ =
        scene_.CreateObject("probe").AddComponent<sixages::SphereCollider>(world_);
    bool touching_ = false;
};

// The points lie close to the surface, where a wrong rule changes the answer. The last case shows
// that a capsule of height 0.2 keeps its radius of 0.5 and reaches y = 0.5.
TEST_F(ColliderShapes, VolumesFollowSizeCentreScaleAndRotation) {
    const struct {
        const char* name;
        Make make;
        Vector3 inside;
        Vector3 outside;
    } cases[] = {
        {"box",
         [](SceneObject& o, auto& w) {
             o.AddComponent<sixages::BoxCollider>(w).SetSize({2, 2, 2});
         },
         {1.0f, 0.0f, 0.0f},
         {1.1f, 0.0f, 0.0f}},
        {"box off centre",
         [](SceneObject& o, auto& w) {
             // The outside point lies near the origin, within the box if the centre were ignored.
             o.AddComponent<sixages::BoxCollider>(w).SetCenter({0, 1, 0});
         },
         {0.0f, 1.5f, 0.0f},
         {0.0f, -0.1f, 0.0f}},
        {"box under a scaled parent",
         [](SceneObject& o, auto& w) {
             // The parent's scale reaches the child on x alone: x = 1 is touched, y = 0.6 is not.
             o.GetTransform().SetLocalScale({2, 1, 1});
             o.CreateChild("child").AddComponent<sixages::BoxCollider>(w);
         },
         {1.0f, 0.0f, 0.0f},
         {0.0f, 0.6f, 0.0f}},
        {"box turned 45 degrees",
         [](SceneObject& o, auto& w) {
             // Turned by 45 degrees, a corner points along x and reaches about 1.41, so 1.38 is
             // inside. The point (0.8, 0.8) is about 1.13 from the centre, straight out from a
             // face at distance 1.
             o.GetTransform().SetEulerAngles({0, 45, 0});
             o.AddComponent<sixages::BoxCollider>(w).SetSize({2, 2, 2});
         },
         {1.38f, 0.0f, 0.0f},
         {0.8f, 0.0f, 0.8f}},
        {"box under a moved parent",
         [](SceneObject& o, auto& w) {
             o.GetTransform().SetPosition({10, 0, 0});
             o.CreateChild("child").AddComponent<sixages::BoxCollider>(w);
         },
         {10.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f}},
        {"sphere takes the largest scale",
         [](SceneObject& o, auto& w) {
             // The radius 0.5 grows by the y scale of 3 to 1.5 in all directions, so the ball
             // reaches 1.4 along z although z is not scaled.
             o.GetTransform().SetLocalScale({1, 3, 1});
             o.AddComponent<sixages::SphereCollider>(w);
         },
         {0.0f, 0.0f, 1.4f},
         {0.0f, 0.0f, 1.6f}},
        {"capsule end",
         [](SceneObject& o, auto& w) { o.AddComponent<sixages::CapsuleCollider>(w); },
         {0.0f, 1.0f, 0.0f},
         {0.0f, 1.1f, 0.0f}},
        {"capsule side",
         [](SceneObject& o, auto& w) { o.AddComponent<sixages::CapsuleCollider>(w); },
         {0.5f, 0.4f, 0.0f},
         {0.6f, 0.4f, 0.0f}},
        {"capsule laid along x",
         [](SceneObject& o, auto& w) {
             o.GetTransform().SetEulerAngles({0, 0, 90});
             o.AddComponent<sixages::CapsuleCollider>(w);
         },
         {1.0f, 0.0f, 0.0f},
         {0.0f, 0.6f, 0.0f}},
        {"capsule stretched by y only",
         [](SceneObject& o, auto& w) {
             // The y scale lengthens the capsule to reach y = 2 but leaves its radius at 0.5.
             o.GetTransform().SetLocalScale({1, 2, 1});
             o.AddComponent<sixages::CapsuleCollider>(w);
         },
         {0.0f, 2.0f, 0.0f},
         {0.6f, 0.0f, 0.0f}},
        {"capsule shorter than its width is a ball",
         [](SceneObject& o, auto& w) { o.AddComponent<sixages::CapsuleCollider>(w).SetHeight(0.2f); },
         {0.0f, 0.5f, 0.0f},
         {0.0f, 0.6f, 0.0f}},
    };
    // The ball's radius is the tolerance: at x = 1.1 it begins at 1.05, just clear of a face at 1.
    probe_.SetRadius(0.05f);
    probe_.SetIsTrigger(true);
    probe_.OnTriggerEnter().Subscribe([this](const Ref<Collider>&) { touching_ = true; });
    probe_.OnTriggerExit().Subscribe([this](const Ref<Collider>&) { touching_ = false; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = scene_.CreateObject(c.name);
        c.make(object, world_);
        EXPECT_TRUE(Touches(c.inside));
        EXPECT_FALSE(Touches(c.outside));
        // Destroyed after the outside probe, when nothing touches. A collider destroyed in contact
        // raises no exit, and touching_ would stay true into the next case.
        sixages::DestroyImmediate(object);
    }
}

// Both balls start with radius 0.5, which adds up to 1.0 and falls short of the distance 1.2. With
// the radius set to 1.0 the sum is 1.5 and they touch without either having moved.
TEST_F(ColliderShapes, ChangingAVolumeTakesEffectAtTheNextStep) {
    auto& sphere = holder_.AddComponent<sixages::SphereCollider>(world_);
    probe_.OnTriggerEnter().Subscribe([this](const Ref<Collider>&) { touching_ = true; });
    probe_.SetIsTrigger(true);
    ASSERT_FALSE(Touches({0.0f, 0.0f, 1.2f}));

    sphere.SetRadius(1.0f);
    EXPECT_TRUE(Touches({0.0f, 0.0f, 1.2f}));
}

TEST_F(ColliderShapes, WorldShapeScalesEachKindByItsOwnRule) {
    // The negative z scale checks that sizes use its magnitude.
    holder_.GetTransform().SetLocalScale({2.0f, 3.0f, -4.0f});
    holder_.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    auto& box = holder_.AddComponent<sixages::BoxCollider>(world_);
    box.SetSize({1.0f, 1.0f, 0.5f});
    auto& sphere = holder_.AddComponent<sixages::SphereCollider>(world_);
    auto& capsule = holder_.AddComponent<sixages::CapsuleCollider>(world_);
    capsule.SetCenter({0.0f, 1.0f, 0.0f});

    const ColliderShape boxShape = box.WorldShape();
    // Each axis scales by itself: 0.5 * 2, 0.5 * 3 and 0.25 * 4.
    EXPECT_TRUE(Vector3::Approximately(boxShape.halfExtents, {1.0f, 1.5f, 1.0f}));
    // The largest magnitude is 4, and 0.5 * 4 = 2.
    EXPECT_FLOAT_EQ(sphere.WorldShape().radius, 2.0f);
    const ColliderShape capsuleShape = capsule.WorldShape();
    // The radius takes the larger of the x and z scales, 0.5 * 4 = 2, and the height takes the y
    // scale, 2 * 3 = 6.
    EXPECT_FLOAT_EQ(capsuleShape.radius, 2.0f);
    EXPECT_FLOAT_EQ(capsuleShape.height, 6.0f);
    // The centre is scaled as well: y becomes 1 * 3, and the object's position adds 1 on x.
    EXPECT_TRUE(Vector3::Approximately(capsuleShape.center, {1.0f, 3.0f, 0.0f}));
}

}  // namespace
