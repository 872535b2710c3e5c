/*
 * Takes behaviours through activation, enabling, updates and reparenting, and compares the hooks
 * they receive with an exact sequence. The Recorders write into the fixture's log_, and Take
 * empties it, so an expectation covers what happened since the previous Take. RunUpdate followed
 * by RunLateUpdate makes one frame. Within RunUpdate, pending Start hooks come ahead of the Update
 * calls.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Behaviour : public ::testing::Test {
protected:
    Recorder& Add(sixages::SceneObject& object, const char* name) {
        return object.AddComponent<Recorder>(log_, name);
    }

    // The log since the last call.
    std::vector<std::string> Take() { return std::exchange(log_, {}); }

    // Declared before scene_ and so destroyed after it. The Recorders hold a reference to this log
    // and still write OnDisable and OnDestroy into it while the scene is being destroyed.
    std::vector<std::string> log_;
    Scene scene_{"test"};
};

TEST_F(Behaviour, AddingToAnActiveObjectAwakensAndEnablesAtOnce) {
    const Recorder& recorder = Add(scene_.CreateObject("object"), "a");
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
}

TEST_F(Behaviour, AnInactiveObjectHoldsItsBehavioursBackUntilFirstActivated) {
    sixages::SceneObject& object = scene_.CreateObject("object");
    object.SetActive(false);
    Add(object, "a");
    // Disabled before its object was ever active. Activation still awakens "b", since Awake
    // depends on the object, but it gets no OnEnable.
    Add(object, "b").SetEnabled(false);
    EXPECT_THAT(Take(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake"));

    // The second activation repeats OnEnable alone, because Awake comes once in a behaviour's
    // life.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(Behaviour, SetEnabledStartsAndStopsIt) {
    Recorder& recorder = Add(scene_.CreateObject("object"), "a");
    Take();

    recorder.SetEnabled(false);
    // Setting the value it already has does nothing, so the log shows a single OnDisable.
    recorder.SetEnabled(false);
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    recorder.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(Behaviour, StartComesOnceBeforeTheFirstUpdate) {
    Add(scene_.CreateObject("object"), "a");
    Take();

    Scene::RunUpdate();
    Scene::RunLateUpdate();
    Scene::RunUpdate();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update"));
}

TEST_F(Behaviour, StartWaitsUntilTheBehaviourFirstRuns) {
    Recorder& recorder = Add(scene_.CreateObject("object"), "a");
    recorder.SetEnabled(false);
    Take();

    Scene::RunUpdate();
    Scene::RunLateUpdate();
    EXPECT_THAT(Take(), IsEmpty());

    recorder.SetEnabled(true);
    Scene::RunUpdate();
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(Behaviour, ABehaviourAddedDuringUpdateRunsFromTheNextFrame) {
    sixages::SceneObject& object = scene_.CreateObject("object");
    Recorder& spawner = Add(object, "a");
    spawner.onUpdate = [&] {
        // Cleared first, so that later frames do not add another "b".
        spawner.onUpdate = nullptr;
        Add(object, "b");
    };
    // "b" awakens and is enabled inside the Update of "a", yet gets neither Update nor LateUpdate
    // in this frame. Its Start comes in the next one, ahead of a.Update.
    Scene::RunUpdate();
    Scene::RunLateUpdate();
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable",
                                    "a.LateUpdate"));

    Scene::RunUpdate();
    EXPECT_THAT(Take(), ElementsAre("b.Start", "a.Update", "b.Update"));
}

// One frame in which the first behaviour stops the second, destroys the third and activates a fourth: the
// stopped and destroyed ones are not called again, the activated one waits for the next frame, and from then
// on the order is the order in which behaviours last began running.
TEST_F(Behaviour, UpdateOrderFollowsActivationAcrossDeactivationAndDestructionWithinAFrame) {
    sixages::SceneObject& first = scene_.CreateObject("first");
    sixages::SceneObject& second = scene_.CreateObject("second");
    sixages::SceneObject& third = scene_.CreateObject("third");
    sixages::SceneObject& late = scene_.CreateObject("late");
    late.SetActive(false);
    Recorder& a = Add(first, "a");
    Add(second, "b");
    Add(third, "c");
    Add(late, "d");
    // A whole frame up front gets the Start hooks of "a", "b" and "c" out of the way. "d" is on an
    // inactive object and has not even awoken.
    Scene::RunUpdate();
    Scene::RunLateUpdate();
    Take();

    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        second.SetActive(false);
        // Takes effect inside this call, so the reference third must not be used from here on.
        DestroyImmediate(third);
        late.SetActive(true);
    };
    Scene::RunUpdate();
    Scene::RunLateUpdate();
    EXPECT_THAT(Take(), ElementsAre("a.Update", "b.OnDisable", "c.OnDisable", "c.OnDestroy", "d.Awake",
                                    "d.OnEnable", "a.LateUpdate"));

    Scene::RunUpdate();
    EXPECT_THAT(Take(), ElementsAre("d.Start", "a.Update", "d.Update"));

    // "b" missed a frame, so it now joins at the end, behind "d". It gets no second Start, because
    // it had one in the first frame.
    second.SetActive(true);
    Scene::RunUpdate();
    Scene::RunLateUpdate();
    EXPECT_THAT(Take(), ElementsAre("b.OnEnable", "a.Update", "d.Update", "b.Update", "a.LateUpdate",
                                    "d.LateUpdate", "b.LateUpdate"));

    // Stopped and started again between two frames, a behaviour keeps its place.
    first.SetActive(false);
    first.SetActive(true);
    Take();
    Scene::RunUpdate();
    EXPECT_THAT(Take(), ElementsAre("a.Update", "d.Update", "b.Update"));
}

// Activated by an earlier behaviour's Update, a subtree's behaviours wake at once and start in the next
// frame; one that stops and starts again during the same update phase is still called in it.
TEST_F(Behaviour, ABehaviourActivatedDuringAnUpdateStartsInTheNextFrame) {
    sixages::SceneObject& trigger = scene_.CreateObject("trigger");
    sixages::SceneObject& blinker = scene_.CreateObject("blinker");
    sixages::SceneObject& box = scene_.CreateObject("box");
    box.SetActive(false);
    Recorder& a = Add(trigger, "a");
    Add(blinker, "b");
    // The behaviour sits one level below the object that gets activated, so waking it has to pass
    // down the hierarchy.
    Add(box.CreateChild("inner"), "inner");
    Scene::RunUpdate();
    Take();

    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        box.SetActive(true);
        // "b" has not had its turn in this update yet. Going off and on again leaves it in its
        // place, so b.Update still follows, with no new Start.
        blinker.SetActive(false);
        blinker.SetActive(true);
    };
    Scene::RunUpdate();
    Scene::RunLateUpdate();
    EXPECT_THAT(Take(), ElementsAre("a.Update", "inner.Awake", "inner.OnEnable", "b.OnDisable", "b.OnEnable",
                                    "b.Update", "a.LateUpdate", "b.LateUpdate"));
    Scene::RunUpdate();
    EXPECT_THAT(Take(), ElementsAre("inner.Start", "a.Update", "b.Update", "inner.Update"));
}

TEST_F(Behaviour, DeactivatingAnObjectStopsTheRunningBehavioursOfItsSubtree) {
    sixages::SceneObject& top = scene_.CreateObject("top");
    sixages::SceneObject& child = top.CreateChild("child");
    sixages::SceneObject& asleep = child.CreateChild("asleep");
    Add(top, "top");
    Add(child, "child");
    // Awake but disabled, so neither switching "top" off nor switching it on calls a hook of this
    // one.
    Add(child, "off").SetEnabled(false);
    Add(asleep, "asleep");
    // The behaviour here had already awoken and been enabled, and it stops now, before Take clears
    // the log. Since its object is inactive by its own flag, activating "top" later does not bring
    // it back.
    asleep.SetActive(false);
    Take();

    top.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("top.OnDisable", "child.OnDisable"));
    // ActiveSelf is the object's own flag and survives the parent's change, while
    // ActiveInHierarchy also depends on the ancestors. That kept flag is why activating "top"
    // again restarts "child".
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    Scene::RunUpdate();
    EXPECT_THAT(Take(), IsEmpty());

    top.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("top.OnEnable", "child.OnEnable"));
}

TEST_F(Behaviour, MovingUnderAnInactiveParentStopsItAndMovingOutStartsItAgain) {
    sixages::SceneObject& shelf = scene_.CreateObject("shelf");
    shelf.SetActive(false);
    sixages::SceneObject& object = scene_.CreateObject("object");
    Add(object, "a");
    Take();

    object.GetTransform().SetParent(&shelf.GetTransform());
    // A null parent takes the object out from under the inactive shelf. Its own flag was on
    // throughout, so the behaviour is enabled again.
    object.GetTransform().SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(Behaviour, UpdatesReachEveryLoadedScene) {
    Scene other("other");
    Add(scene_.CreateObject("here"), "here");
    Add(other.CreateObject("there"), "there");
    Take();

    // The call is static and names no scene. Start hooks of both scenes come before the first
    // Update, so there.Start precedes here.Update.
    Scene::RunUpdate();
    EXPECT_THAT(Take(), ElementsAre("here.Start", "there.Start", "here.Update", "there.Update"));
}

}  // namespace
}  // namespace sixages
