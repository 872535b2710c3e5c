/*
 * Checks when state behaviours are called, with what values, and that each animator has its own
 * instances. FinishAttack is registered by name, created for the states that list it, and writes
 * each call to the log returned by Calls, which the tests then read. Its exit handler also changes
 * a layer weight and the view found on entering, so effects outside the log can be checked too.
 * The model must hang below the player before a state is entered, or the view is not found.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Behaviour.h"

namespace sixages {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The view a state behaviour looks for among the animator's parents.
class PlayerViewStub : public Behaviour {
public:
    int finished = 0;
};

struct Call {
    std::string what;
    // Kept only to tell instances apart by address; it is not used to reach the object.
    const void* instance;
    float normalizedTime;
    int layer;
};

// The behaviours are created by the engine and not by the tests, so they report through this one
// shared list. It outlives a single test and has to be cleared before each.
std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

// Like the game's layer-finishing behaviour: keeps the view it finds on entering, and on leaving switches
// the Grab layer off and tells the view.
class FinishAttack : public sixages::StateMachineBehaviour {
public:
    void OnStateEnter(sixages::Animator& animator, const AnimatorStateInfo& info, int layer) override {
        view_ = animator.GetSceneObject().GetComponentInParent<PlayerViewStub>();
        Calls().push_back({"enter", this, info.normalizedTime, layer});
    }
    // Uses view_ without a check, so a test that leaves the state needs a PlayerViewStub above the
    // animator at the time of entering.
    void OnStateExit(sixages::Animator& animator, const AnimatorStateInfo& info, int layer) override {
        animator.SetLayerWeight(animator.GetLayerIndex("Grab"), 0.0f);
        ++view_->finished;
        Calls().push_back({"exit", this, info.normalizedTime, layer});
    }

private:
    PlayerViewStub* view_ = nullptr;
};

class StateMachineBehaviour : public test::ModelFixture {
protected:
    void SetUp() override {
        StateMachineBehaviourRegistry::Register<FinishAttack>("FinishAttack");
        Calls().clear();
        // GetComponentInParent finds the view only through this link, which is made before a test
        // can play anything.
        model_.GetTransform().SetParent(&player_.GetTransform());
    }

    static std::vector<std::string> Whats() {
        std::vector<std::string> whats;
        for (const Call& call : Calls()) {
            whats.push_back(call.what);
        }
        return whats;
    }

    sixages::SceneObject& player_ = scene_.CreateObject("Player");
    // Declared after player_, since members are initialised in order of declaration and this one
    // needs the player to exist.
    PlayerViewStub& view_ = player_.AddComponent<PlayerViewStub>();
};

TEST_F(StateMachineBehaviour, AnExitBehaviourRunsOnLeavingTheStateAndItsLayerWeightTakesEffect) {
    sixages::Animator& animator = AddAnimator(test::ExampleController());
    animator.SetLayerWeight(1, 1.0f);
    animator.SetTrigger(sixages::Animator::StringToHash("Attack"));
    Play(animator, 0.1f);
    EXPECT_THAT(Whats(), ElementsAre("enter"));

    // Attack is at 0.75 s of its 0.6 s here. The exit call belongs to the end of the fade, not to
    // its start.
    Play(animator, 0.25f, 3);  // the attack is over and fades into Idle: not left yet
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_THAT(Whats(), ElementsAre("enter"));
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);

    Play(animator, 0.25f);
    ASSERT_THAT(Whats(), ElementsAre("enter", "exit"));
    EXPECT_EQ(view_.finished, 1);
    // The state goes on counting through the fade: it is left at 1.0 s, which is 1.0 / 0.6 or
    // about 1.67 passes, not cut off at 1.
    EXPECT_FLOAT_EQ(Calls()[1].normalizedTime, 1.0f / 0.6f);
    EXPECT_EQ(Calls()[1].layer, 0);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.0f);
    EXPECT_LT(Quaternion::Angle(Arm().LocalRotation(), Quaternion::Identity()), 0.01f)
        << "the weight set on leaving already counts for this frame's pose";
}

TEST_F(StateMachineBehaviour, EachAnimatorHasItsOwnInstanceAndTheFirstStateIsEnteredOnTheFirstAdvance) {
    const auto controller = test::ParseController(R"({"layers": [{"name": "Base", "states": [{"name": "S",
        "clip": {"length": 1}, "behaviours": ["FinishAttack"]}]}, {"name": "Grab", "states": [{"name": "T",
        "clip": {"length": 1}, "behaviours": ["FinishAttack"]}]}]})");
    sixages::Animator& animator = AddAnimator(controller);
    sixages::Animator& other = AddAnimator(controller, CreateModel("Other"));
    EXPECT_THAT(Calls(), IsEmpty());

    Play(animator, 0.5f);
    Play(other, 0.5f);
    // Each animator enters one state per layer, lower layer first, so calls 0 and 1 come from the
    // first animator and 2 and 3 from the other.
    ASSERT_THAT(Whats(), ElementsAre("enter", "enter", "enter", "enter"));
    // Entering is reported at time 0 although the step is 0.5 s long.
    EXPECT_EQ(Calls()[0].normalizedTime, 0.0f);
    EXPECT_EQ(Calls()[0].layer, 0);
    EXPECT_EQ(Calls()[1].layer, 1);
    // Both calls are for layer 0 of the same controller, so only the animator differs.
    EXPECT_NE(Calls()[0].instance, Calls()[2].instance);
}

TEST_F(StateMachineBehaviour, AnUnregisteredTypeFailsWhenTheAnimatorBeginsAndLeavesItUnbegun) {
    sixages::Animator& animator =
        AddAnimator(test::ParseController(R"({"layers": [{"name": "Base", "states": [
        {"name": "S", "clip": {"length": 1}, "behaviours": ["Nope"]}]}]})"));
    try {
        animator.Advance(0.1f);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No state machine behaviour is registered as \"Nope\"");
    }

    // Supplying the missing name lets the same animator begin on the next Advance. The single
    // "enter" shows that the failed attempt left nothing half done.
    StateMachineBehaviourRegistry::Register<FinishAttack>("Nope");
    animator.Advance(0.1f);
    EXPECT_THAT(Whats(), ElementsAre("enter"));
}

}  // namespace
}  // namespace sixages
