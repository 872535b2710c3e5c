/*
 * Drives a physics world step by step and checks which trigger events it raises. A test places or
 * changes colliders, calls Step, and compares the log lines their handlers wrote, in order.
 * Changes take effect at the next step, so nothing is raised while objects are being moved. Later
 * tests cover handlers that interfere with a running step, the shapes a world reports, and worlds
 * and colliders that end in either order.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using sixages::BoxCollider;
using sixages::Collider;
using sixages::Ref;
using sixages::SceneObject;
using sixages::SphereCollider;
using sixages::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These follow the order of the names in TestLayers and must change with it.
constexpr int kDefault = 0;
constexpr int kPlayer = 1;
constexpr int kTile = 2;
constexpr int kGhost = 3;

// Ghost is in no pair and so meets nothing. The Default pair is what lets colliders touch in tests
// that set no layer.
sixages::PhysicsLayers TestLayers() {
    return sixages::PhysicsLayers::Parse(R"({"layers": ["Default", "Player", "Tile", "Ghost"],
                                             "collisions": [["Default", "Default"], ["Player", "Tile"]]})",
                                         "test layers");
}

// A 2 x 2 x 2 trigger box at the origin and a sphere of radius 0.5 beside it; every collider made here
// logs "<object> enter <other object>" and "<object> exit <other object>".
class PhysicsWorld : public ::testing::Test {
protected:
    template <class T>
    T& Add(SceneObject& object) {
        // Passing world_ puts the collider into the test's own world instead of the main one.
        T& collider = object.AddComponent<T>(world_);
        // The handler keeps a copy of the object's name, so its lines do not depend on looking the
        // object up later.
        collider.OnTriggerEnter().Subscribe([this, name = object.Name()](const Ref<Collider>& other) {
            log_.push_back(name + " enter " + other->GetSceneObject().Name());
        });
        collider.OnTriggerExit().Subscribe([this, name = object.Name()](const Ref<Collider>& other) {
            log_.push_back(name + " exit " + other->GetSceneObject().Name());
        });
        return collider;
    }

    SceneObject& Object(const char* name, Vector3 position) {
        SceneObject& object = scene_.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    BoxCollider& AddTriggerBox(SceneObject& object) {
        auto& box = Add<BoxCollider>(object);
        box.SetSize({2.0f, 2.0f, 2.0f});
        box.SetIsTrigger(true);
        return box;
    }

    // Returns the events logged since the log was last emptied and leaves it empty for the next
    // call.
    std::vector<std::string> Step() {
        world_.Step();
        return std::exchange(log_, {});
    }

    static void MoveTo(Collider& collider, Vector3 position) {
        collider.GetTransform().SetPosition(position);
    }

    // The order of these members matters. The colliders are built from the world and the scene, so
    // both come first. Destruction runs backwards: the scene goes while the world still exists,
    // and the log outlives the handlers that write to it.
    std::vector<std::string> log_;
    sixages::PhysicsWorld world_{TestLayers()};
    sixages::Scene scene_{"physics"};
    BoxCollider& box_ = AddTriggerBox(Object("box", Vector3::Zero()));
    SphereCollider& sphere_ = Add<SphereCollider>(Object("sphere", {5.0f, 0.0f, 0.0f}));
};

// The box reaches x = 1 and the sphere has radius 0.5. At 1.4 the sphere begins at 0.9 and
// overlaps; at 1.6 it begins at 1.1 and is clear.
TEST_F(PhysicsWorld, SphereMovingIntoABoxTriggerRaisesOneEnterAndLeavingItOneExitOnBoth) {
    EXPECT_THAT(Step(), IsEmpty());

    MoveTo(sphere_, {1.4f, 0.0f, 0.0f});
    EXPECT_THAT(log_, IsEmpty());  // only the step raises events
    EXPECT_THAT(Step(), ElementsAre("box enter sphere", "sphere enter box"));
    // A pair that stays in contact raises nothing more, even when it moves deeper inside.
    EXPECT_THAT(Step(), IsEmpty());
    MoveTo(sphere_, {0.2f, 0.3f, 0.0f});
    EXPECT_THAT(Step(), IsEmpty());

    MoveTo(sphere_, {1.6f, 0.0f, 0.0f});
    EXPECT_THAT(Step(), ElementsAre("box exit sphere", "sphere exit box"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsWorld, TheLayerMatrixDecidesWhichPairsTouch) {
    const struct {
        int boxLayer;
        int sphereLayer;
        bool touch;
    } cases[] = {
        {kTile, kPlayer, true},    {kPlayer, kTile, true},
        {kPlayer, kPlayer, false}, {kTile, kTile, false},
        {kGhost, kPlayer, false},  {kDefault, kDefault, true},
        {kDefault, kTile, false},  {9, 9, false},
    };
    MoveTo(sphere_, {1.4f, 0.0f, 0.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.boxLayer) + " with " + std::to_string(c.sphereLayer));
        box_.GetSceneObject().SetLayer(c.boxLayer);
        sphere_.GetSceneObject().SetLayer(c.sphereLayer);
        world_.Step();
        // A touching pair logs two lines, one from each side.
        EXPECT_EQ(std::exchange(log_, {}).size(), c.touch ? 2u : 0u);
        sphere_.SetEnabled(false);  // parts without events, so the next case starts apart
        // The world has to step while the sphere is disabled to drop the contact; otherwise the
        // next case could count as a contact that merely continues.
        world_.Step();
        sphere_.SetEnabled(true);
    }
}

// Nothing moves after the first contact. A pair parted by its layers gets exit events, unlike one
// parted by disabling a collider.
TEST_F(PhysicsWorld, ChangingALayerOrTheMatrixWhileTouchingPartsThePairWithExits) {
    box_.GetSceneObject().SetLayer(kTile);
    sphere_.GetSceneObject().SetLayer(kPlayer);
    MoveTo(sphere_, {1.4f, 0.0f, 0.0f});
    Step();

    sphere_.GetSceneObject().SetLayer(kGhost);
    EXPECT_THAT(Step(), ElementsAre("box exit sphere", "sphere exit box"));
    sphere_.GetSceneObject().SetLayer(kPlayer);
    EXPECT_THAT(Step(), ElementsAre("box enter sphere", "sphere enter box"));

    // The default table knows only layer 0, so the layers Tile and Player no longer meet.
    world_.SetLayers(sixages::PhysicsLayers());
    EXPECT_THAT(Step(), ElementsAre("box exit sphere", "sphere exit box"));
}

// Touching needs at least one trigger and at least one collider that is not static. Two triggers
// still give a single event on each side.
TEST_F(PhysicsWorld, OverlappingPairsTouchOnlyWithATriggerNotBothStaticAndOnTwoObjects) {
    const struct {
        const char* name;
        bool boxTrigger;
        bool sphereTrigger;
        bool boxStatic;
        bool sphereStatic;
        bool touch;
    } cases[] = {
        {"trigger and solid", true, false, false, false, true},
        {"solid and trigger", false, true, false, false, true},
        {"two triggers", true, true, false, false, true},
        {"two solids", false, false, false, false, false},
        {"static trigger and moving solid", true, false, true, false, true},
        {"moving trigger and static solid", true, false, false, true, true},
        {"two static", true, true, true, true, false},
    };
    MoveTo(sphere_, {1.4f, 0.0f, 0.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box_.SetIsTrigger(c.boxTrigger);
        sphere_.SetIsTrigger(c.sphereTrigger);
        box_.SetStatic(c.boxStatic);
        sphere_.SetStatic(c.sphereStatic);
        world_.Step();
        EXPECT_EQ(std::exchange(log_, {}).size(), c.touch ? 2u : 0u);
        sphere_.SetEnabled(false);
        world_.Step();
        sphere_.SetEnabled(true);
    }
}

// Both colliders are triggers and overlap at the origin, so sharing an object is the one thing
// that keeps them apart.
TEST_F(PhysicsWorld, TwoCollidersOfOneObjectNeverTouch) {
    Add<SphereCollider>(box_.GetSceneObject()).SetIsTrigger(true);
    EXPECT_THAT(Step(), IsEmpty());
}

// The ways a collider stops taking part; each one leaves its contacts without events.
struct SwitchOff {
    const char* name;
    std::function<void(Collider&)> off;
};

// "parent inactive" reads the parent of the collider's transform, so the collider handed in has to
// sit on a child object.
const SwitchOff kSwitchOffs[] = {
    {"disabled", [](Collider& c) { c.SetEnabled(false); }},
    {"object inactive", [](Collider& c) { c.GetSceneObject().SetActive(false); }},
    {"parent inactive", [](Collider& c) { c.GetTransform().Parent()->GetSceneObject().SetActive(false); }},
    {"destroyed now", [](Collider& c) { sixages::DestroyImmediate(c.GetSceneObject()); }},
    {"destroyed at the end of the frame",
     [](Collider& c) {
         // Destroy alone only queues the collider; ProcessDestroyed carries it out, as at the end
         // of a frame.
         sixages::Destroy(c);
         sixages::ProcessDestroyed();
     }},
};

TEST_F(PhysicsWorld, AColliderThatStopsTakingPartWhileTouchingLeavesWithoutExitOnEitherSide) {
    for (const SwitchOff& way : kSwitchOffs) {
        SCOPED_TRACE(way.name);
        // Built anew for each way, since some of them destroy the object.
        SceneObject& parent = Object("parent", Vector3::Zero());
        SceneObject& child = parent.CreateChild("child");
        auto& sphere = Add<SphereCollider>(child);
        MoveTo(sphere, {1.4f, 0.0f, 0.0f});
        EXPECT_THAT(Step(), ElementsAre("box enter child", "child enter box"));

        // From here on `sphere` may refer to a destroyed collider and must not be used.
        way.off(sphere);
        EXPECT_THAT(Step(), IsEmpty());
        // Separates the pair by moving the box, as the sphere may be gone. A contact that had been
        // kept would show up here as a late exit.
        MoveTo(box_, {50.0f, 0.0f, 0.0f});
        EXPECT_THAT(Step(), IsEmpty());

        MoveTo(box_, Vector3::Zero());
        sixages::DestroyImmediate(parent);
        Step();
    }
}

// The sphere goes in, out and in again while switched off, and none of it is made up for later.
// Switched on inside the box, it enters at the next step as if it had just arrived.
TEST_F(PhysicsWorld, ADisabledColliderRaisesNothingUntilItTakesPartAgain) {
    const struct {
        const char* name;
        std::function<void(bool)> set;
    } cases[] = {
        {"enabled flag", [this](bool on) { sphere_.SetEnabled(on); }},
        {"object active flag", [this](bool on) { sphere_.GetSceneObject().SetActive(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(false);
        MoveTo(sphere_, {1.4f, 0.0f, 0.0f});
        EXPECT_THAT(Step(), IsEmpty());
        MoveTo(sphere_, {5.0f, 0.0f, 0.0f});
        EXPECT_THAT(Step(), IsEmpty());
        MoveTo(sphere_, {1.4f, 0.0f, 0.0f});
        EXPECT_THAT(Step(), IsEmpty());

        c.set(true);
        EXPECT_THAT(Step(), ElementsAre("box enter sphere", "sphere enter box"));
        MoveTo(sphere_, {5.0f, 0.0f, 0.0f});
        // Discards the exit events so that the next case starts with the pair apart.
        Step();
    }
}

// The sphere spans x from 0.5 to 1.5 and overlaps both boxes, one ending and the other beginning
// at x = 1. The first box's handler disables the second during the step, which must silence that
// pair on both sides, the sphere's included.
TEST_F(PhysicsWorld, AColliderSwitchedOffByAHandlerGetsNoFurtherEventsInThatStep) {
    auto& second = AddTriggerBox(Object("second", {2.0f, 0.0f, 0.0f}));
    box_.OnTriggerEnter().Subscribe([&second](const Ref<Collider>&) { second.SetEnabled(false); });

    MoveTo(sphere_, {1.0f, 0.0f, 0.0f});
    EXPECT_THAT(Step(), ElementsAre("box enter sphere", "sphere enter box"));
}

TEST_F(PhysicsWorld, SubscriptionsEndWithTheCollidersSceneObject) {
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = token;
    // Moving the token in leaves the handler as its sole owner, so the weak pointer expires
    // exactly when the handler is destroyed.
    sphere_.OnTriggerExit().Subscribe([token = std::move(token)](const Ref<Collider>&) {});

    EXPECT_FALSE(watch.expired());
    sixages::DestroyImmediate(sphere_.GetSceneObject());
    EXPECT_TRUE(watch.expired());
}

// The inner call throws inside the handler, and the exception passes out through the outer Step.
TEST_F(PhysicsWorld, StepCannotBeCalledFromAHandler) {
    box_.OnTriggerEnter().Subscribe([this](const Ref<Collider>&) { world_.Step(); });
    MoveTo(sphere_, {1.4f, 0.0f, 0.0f});

    EXPECT_THROW(world_.Step(), std::runtime_error);
    MoveTo(sphere_, {5.0f, 0.0f, 0.0f});
    // The failed step must not leave the world locked. The sphere is outside now, so the handler
    // does not run again.
    EXPECT_NO_THROW(world_.Step());
}

TEST_F(PhysicsWorld, ColliderShapesGiveTheVolumesAsTheLastStepPlacedThem) {
    // Before the first step no collider has been placed, so the list is empty although two exist.
    EXPECT_THAT(world_.ColliderShapes(), IsEmpty());
    // A disabled collider is left out, which leaves the box as the one shape.
    sphere_.SetEnabled(false);
    box_.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    box_.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    box_.GetTransform().SetLocalScale({1.0f, 2.0f, 3.0f});
    box_.SetCenter({1.0f, 0.0f, 0.0f});
    world_.Step();
    // Moved after the step, so the shapes must still show the old place.
    box_.GetTransform().SetPosition(Vector3::Zero());

    const auto shapes = world_.ColliderShapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].kind, sixages::ColliderKind::Box);
    // The local centre (1, 0, 0) keeps its length under the x scale of 1, turns to (0, 0, -1) with
    // the 90 degrees about y, and added to (1, 2, 3) gives (1, 2, 2).
    EXPECT_TRUE(Vector3::Approximately(shapes[0].center, {1.0f, 2.0f, 2.0f}));
    // Half of the size 2 is 1 on each axis, times the scale (1, 2, 3); the rotation is reported
    // separately.
    EXPECT_TRUE(Vector3::Approximately(shapes[0].halfExtents, {1.0f, 2.0f, 3.0f}));
    EXPECT_NEAR(sixages::Quaternion::Angle(shapes[0].rotation, sixages::Quaternion::Euler(0.0f, 90.0f, 0.0f)),
                0.0f, 0.01f);
    EXPECT_TRUE(shapes[0].isTrigger);
}

TEST(PhysicsWorldMain, CollidersJoinTheMainWorldUnlessGivenAnother) {
    sixages::Scene scene("main");
    auto& sphere = scene.CreateObject("sphere").AddComponent<SphereCollider>();
    sphere.GetTransform().SetPosition({0.0f, 7.0f, 0.0f});
    sixages::PhysicsWorld::Main().Step();

    const auto shapes = sixages::PhysicsWorld::Main().ColliderShapes();
    // The main world is shared by the whole process, so this holds only while no other test leaves
    // a collider in it.
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].center, (Vector3{0.0f, 7.0f, 0.0f}));
}

// Both the setter and the destruction would normally concern the world; after it has gone they
// must not reach for it.
TEST(PhysicsWorldLifetime, CollidersOutlivingTheirWorldAreLeftWithoutOne) {
    sixages::Scene scene("outliving");
    auto world = std::make_unique<sixages::PhysicsWorld>();
    auto& sphere = scene.CreateObject("sphere").AddComponent<SphereCollider>(*world);
    world->Step();
    world.reset();

    sphere.SetRadius(2.0f);
    scene.DestroyAll();
}

}  // namespace
