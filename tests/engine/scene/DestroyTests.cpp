/*
 * Checks when destroyed objects and components go away, which hooks they get on the way, and what
 * a Ref reads afterwards. sixages::Destroy marks its target and ProcessDestroyed carries the marks
 * out, while DestroyImmediate does the work within the call. Hook order is read from the
 * Recorders' log, and a Ref turns false once its target is gone. A plain reference such as object_
 * gives no such sign and must not be used after that point.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/rx/Subject.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Has no tie to Component, so a Ref<IPart> can be offered an object that is not a component. Ref
// refuses that when it is constructed.
class IPart {
public:
    virtual ~IPart() = default;
};

class Part : public Component, public IPart {};

// Shares its name with the function sixages::Destroy. Inside the tests the plain name means this
// class, so calls to the function have to be qualified.
class Destroy : public ::testing::Test {
protected:
    Recorder& Add(SceneObject& object, const char* name) { return object.AddComponent<Recorder>(log_, name); }
    std::vector<std::string> Take() { return std::exchange(log_, {}); }

    // The order of these members matters. The scene creates object_, so it has to come before it,
    // and the log comes first so that it still exists when the scene's destructor runs the last
    // hooks.
    std::vector<std::string> log_;
    Scene scene_{"test"};
    SceneObject& object_ = scene_.CreateObject("object");
};

TEST_F(Destroy, TakesEffectAtTheEndOfTheFrameAndThenEveryReferenceReadsNull) {
    SceneObject& child = object_.CreateChild("child");
    const Ref<SceneObject> objectRef(object_);
    const Ref<SceneObject> childRef(child);
    const Ref<sixages::Transform> transformRef(child.GetTransform());
    const Ref<IPart> partRef(child.AddComponent<Part>());

    sixages::Destroy(object_);
    ASSERT_TRUE(objectRef);
    EXPECT_TRUE(object_.IsDestroyPending());
    EXPECT_EQ(object_.Find("child"), &child);
    // Marking the parent changes nothing for the subtree yet: the child, its transform and its
    // component all stay reachable until ProcessDestroyed.
    EXPECT_TRUE(partRef && childRef && transformRef);

    ProcessDestroyed();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(transformRef);
    EXPECT_FALSE(partRef);
    EXPECT_EQ(scene_.RootCount(), 0);
}

TEST_F(Destroy, CallsOnDisableOnTheSubtreeThenOnDestroy) {
    Add(object_, "top");
    Add(object_.CreateChild("child"), "child");
    Take();

    sixages::Destroy(object_);
    EXPECT_THAT(Take(), IsEmpty());
    ProcessDestroyed();
    // OnDisable goes through the whole subtree, parent first, before the first OnDestroy is
    // called.
    EXPECT_THAT(Take(), ElementsAre("top.OnDisable", "child.OnDisable", "top.OnDestroy", "child.OnDestroy"));
}

TEST_F(Destroy, DestroyingTwiceOrAChildAlongWithItsParentIsHarmless) {
    SceneObject& child = object_.CreateChild("child");
    Add(object_, "top");
    Add(child, "child");
    Take();

    // The child is marked before its parent and the parent twice, yet each hook may come only
    // once. The order is left open here, unlike in the test above.
    sixages::Destroy(child);
    sixages::Destroy(object_);
    sixages::Destroy(object_);
    ProcessDestroyed();
    ProcessDestroyed();
    EXPECT_THAT(Take(),
                UnorderedElementsAre("top.OnDisable", "child.OnDisable", "top.OnDestroy", "child.OnDestroy"));
}

TEST_F(Destroy, ABehaviourNeverAwokenGetsNoHooks) {
    object_.SetActive(false);
    Add(object_, "asleep");
    DestroyImmediate(object_);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Destroy, DestroyingAComponentLeavesItsObject) {
    Recorder& recorder = Add(object_, "a");
    const Ref<Recorder> recorderRef(recorder);
    Take();

    sixages::Destroy(recorder);
    // A component waiting to be destroyed is still found on its object; GetComponent returns null
    // only after ProcessDestroyed.
    EXPECT_EQ(object_.GetComponent<Recorder>(), &recorder);
    ProcessDestroyed();

    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(object_.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene_.RootCount(), 1);
}

TEST_F(Destroy, ATransformCannotBeDestroyed) {
    try {
        sixages::Destroy(object_.GetTransform());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "A transform cannot be destroyed; destroy its scene object instead");
    }
    EXPECT_THROW(DestroyImmediate(object_.GetTransform()), std::invalid_argument);
}

TEST_F(Destroy, DestroyImmediateActsAtOnce) {
    const Ref<SceneObject> ref(object_);
    Add(object_, "a");
    Take();
    DestroyImmediate(object_);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
}

TEST_F(Destroy, WhatOnDestroyDestroysGoesInTheSameEndOfFrame) {
    SceneObject& other = scene_.CreateObject("other");
    const Ref<SceneObject> otherRef(other);
    // The hook marks "other" while ProcessDestroyed is already at work, and that same call must
    // still pick up the new mark.
    Add(object_, "a").onDestroy = [&] { sixages::Destroy(other); };

    sixages::Destroy(object_);
    ProcessDestroyed();
    EXPECT_FALSE(otherRef);
}

TEST_F(Destroy, AnObjectDestroyingItsOwnParentFromOnDestroyIsSafe) {
    SceneObject& child = object_.CreateChild("child");
    // The parent is destroyed from within the destruction of its child, so the child is reached a
    // second time before the first pass has finished. The parent was the scene's one root, which
    // leaves a count of 0.
    Add(child, "child").onDestroy = [&] { DestroyImmediate(object_); };

    DestroyImmediate(child);
    EXPECT_EQ(scene_.RootCount(), 0);
}

TEST_F(Destroy, DestroyingASceneDestroysItsObjects) {
    auto level = std::make_unique<Scene>("level");
    SceneObject& object = level->CreateObject("object");
    const Ref<SceneObject> ref(object);
    Add(object, "a");
    Take();

    level.reset();
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
}

TEST(Ref, ComparesByObjectAndThrowsWhenDereferencedAfterDestruction) {
    Scene scene("test");
    SceneObject& object = scene.CreateObject("object");
    Part& part = object.AddComponent<Part>();
    const Ref<Part> partRef(part);
    const Ref<IPart> asInterface = partRef;
    // A Ref converts to a Ref of a base class or of an interface and still follows the same
    // object, so all three go null together below.
    const Ref<Component> asComponent = partRef;

    EXPECT_EQ(asInterface.Get(), &part);
    EXPECT_TRUE(asComponent == Ref<Component>(part));
    EXPECT_FALSE(asComponent == Ref<Component>(object.GetTransform()));
    EXPECT_EQ(&partRef->GetSceneObject(), &object);

    DestroyImmediate(object);
    EXPECT_TRUE(asInterface == nullptr);
    // Once its target is destroyed, a Ref equals one that was never set.
    EXPECT_TRUE(partRef == Ref<Part>());
    try {
        (void)partRef->GetSceneObject();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The referenced object is destroyed or was never set");
    }
}

TEST(Ref, RefusesAnInterfaceThatIsNotOnASceneObject) {
    struct Loose : IPart {};
    Loose loose;
    // Loose implements the interface but belongs to no scene object.
    EXPECT_THROW(Ref<IPart>{&loose}, std::invalid_argument);
}

TEST_F(Destroy, AddToEndsTheSubscriptionWhenTheObjectGoes) {
    Subject<int> subject;
    std::vector<int> seen;
    AddTo(subject.Subscribe([&](int value) { seen.push_back(value); }), object_);
    // This subscription is tied to a component and not to the object itself. Destroying the object
    // takes the component along, which ends the subscription too.
    AddTo(subject.Subscribe([&](int value) { seen.push_back(value * 10); }), object_.AddComponent<Part>());

    subject.OnNext(1);
    sixages::Destroy(object_);
    // The object is only marked, so both subscriptions still deliver: 2 and 20 are recorded. The 3
    // comes after ProcessDestroyed and reaches nobody.
    subject.OnNext(2);
    ProcessDestroyed();
    subject.OnNext(3);

    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2, 20}));
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace sixages
