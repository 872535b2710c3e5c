/*
 * Steps small controllers through time and compares the state reached, the pose of the model's
 * Body and Arm, and the text of errors with values worked out by hand. Most tests follow one
 * pattern: parse a controller, add an animator, set parameters by hash, call Play, then check.
 * Parameters only have an effect in the next step, so each check depends on the steps played
 * before it. Times add up over a test, and the step sizes are chosen to land on or just past the
 * moments of interest.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages {
namespace {

using ::testing::HasSubstr;

// Parameters are addressed by the hash of their name. These are computed at compile time and have
// to spell the names just as the JSON does, since another spelling gives another hash.
constexpr int kAttack = sixages::Animator::StringToHash("Attack");
constexpr int kMoving = sixages::Animator::StringToHash("Moving");
constexpr int kOn = sixages::Animator::StringToHash("On");
constexpr int kOff = sixages::Animator::StringToHash("Off");
constexpr int kSpeed = sixages::Animator::StringToHash("Speed");
constexpr int kGo = sixages::Animator::StringToHash("Go");

// Parameters of every kind, for TwoStates controllers.
constexpr std::string_view kParameters = R"("parameters": [{"name": "On", "type": "Bool"},
    {"name": "Off", "type": "Bool", "default": true}, {"name": "Speed", "type": "Float"},
    {"name": "Go", "type": "Trigger"}],)";

// Hides the engine's class of the same name within this unnamed namespace, which is why the tests
// write sixages::Animator.
class Animator : public test::ModelFixture {};

TEST_F(Animator, StringToHashIsFnv1aOfTheName) {
    // Checked at compile time, so a changed hash stops the build instead of failing a run. Both
    // constants are above the largest int, and the cast turns them into negative values.
    static_assert(sixages::Animator::StringToHash("") == static_cast<int>(2166136261u));
    static_assert(sixages::Animator::StringToHash("a") == static_cast<int>(0xe40c292cu));
    EXPECT_NE(kAttack, kMoving);
}

TEST_F(Animator, ATriggerMovesToItsStateAndIsUsedUpByTheTransition) {
    sixages::Animator& animator = AddAnimator(test::ExampleController());
    Play(animator, 0.1f);
    EXPECT_TRUE(InState(animator, "Idle"));

    animator.SetTrigger(kAttack);
    // A trigger is a flag and not a counter: setting it again before a step has used it adds
    // nothing.
    animator.SetTrigger(kAttack);
    Play(animator, 0.1f);
    EXPECT_TRUE(InState(animator, "Attack"));

    // The attack lasts 0.6 s and then fades back to Idle over 0.1 s.
    Play(animator, 0.25f, 4);
    EXPECT_TRUE(InState(animator, "Idle"));
    Play(animator, 0.25f, 8);
    EXPECT_TRUE(InState(animator, "Idle")) << "a trigger set twice still starts one attack";
}

TEST_F(Animator, ATriggerStaysSetUntilATransitionCanUseIt) {
    sixages::Animator& animator = AddAnimator(test::ExampleController());
    // This first trigger is used up by the next step, which enters Attack at time 0. The second
    // one, set while Attack plays, is the one that has to wait.
    animator.SetTrigger(kAttack);
    Play(animator, 0.1f);
    animator.SetTrigger(kAttack);  // the transition from any state never leads back into Attack

    // Attack stands at 0.25, 0.5 and then 0.75 s, past its 0.6 s, so the fade back has begun. The
    // next step of 0.25 s is longer than the 0.1 s fade and ends it in Idle.
    Play(animator, 0.25f, 3);
    EXPECT_TRUE(animator.IsInTransition(0));
    Play(animator, 0.25f);
    EXPECT_TRUE(InState(animator, "Idle"));
    // Even a very short step is enough, as the waiting trigger is still set and Idle is a state it
    // can leave.
    Play(animator, 0.01f);
    EXPECT_TRUE(InState(animator, "Attack"));
}

TEST_F(Animator, ConditionsTestTheirParameters) {
    const struct {
        // One or more condition objects, pasted between the brackets of the conditions array. The
        // last row has two and sets only the trigger, which shows that every condition must hold.
        // The rows with a Speed of exactly 0.5 against Greater 0.5, and with the untouched Speed
        // against Less -1, expect no move: the comparison is strict and a Float without a default
        // does not start below -1.
        const char* conditions;
        std::function<void(sixages::Animator&)> set;
        bool moves;
    } cases[] = {
        {R"({"parameter": "On", "mode": "If"})", [](auto&) {}, false},
        {R"({"parameter": "On", "mode": "If"})", [](auto& a) { a.SetBool(kOn, true); }, true},
        {R"({"parameter": "Off", "mode": "IfNot"})", [](auto&) {}, false},
        {R"({"parameter": "Off", "mode": "IfNot"})", [](auto& a) { a.SetBool(kOff, false); }, true},
        {R"({"parameter": "Speed", "mode": "Greater", "threshold": 0.5})",
         [](auto& a) { a.SetFloat(kSpeed, 0.5f); }, false},
        {R"({"parameter": "Speed", "mode": "Greater", "threshold": 0.5})",
         [](auto& a) { a.SetFloat(kSpeed, 0.6f); }, true},
        {R"({"parameter": "Speed", "mode": "Less", "threshold": -1})", [](auto&) {}, false},
        {R"({"parameter": "Speed", "mode": "Less", "threshold": -1})",
         [](auto& a) { a.SetFloat(kSpeed, -2.0f); }, true},
        {R"({"parameter": "Go"})", [](auto& a) { a.SetTrigger(kGo); }, true},
        {R"({"parameter": "Go"})",
         [](auto& a) {
             // The trigger is withdrawn before a step is played, so no transition gets to see it.
             a.SetTrigger(kGo);
             a.ResetTrigger(kGo);
         },
         false},
        {R"({"parameter": "Go"}, {"parameter": "On", "mode": "If"})", [](auto& a) { a.SetTrigger(kGo); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conditions);
        const auto controller = test::ParseController(test::TwoStates(
            std::string(R"({"from": "A", "to": "B", "conditions": [)") + c.conditions + "]}", kParameters));
        // A new model and animator for each row, so that neither a parameter nor a state reached
        // carries over from the row before.
        sixages::Animator& animator = AddAnimator(controller, CreateModel("Case"));
        c.set(animator);
        Play(animator, 0.1f);
        EXPECT_EQ(InState(animator, "B"), c.moves);
    }
}

TEST_F(Animator, AClipKeysLocalPositionRotationAndScaleOfNamedChildren) {
    sixages::Animator& animator =
        AddAnimator(test::ParseController(R"({"layers": [{"name": "Base", "states": [
        {"name": "Swing", "clip": {"length": 2, "tracks": [{"path": "Body/Arm", "keys": [
            {"time": 0.5, "position": [0, 0, 0], "rotation": [0, 0, 0]},
            {"time": 1.5, "position": [2, 4, 0], "rotation": [0, 270, 0], "scale": [3, 3, 3]}]}]}}]}]})"));
    const struct {
        // Seconds since the start of the clip, in rising order, because the loop can only play
        // forward.
        float time;
        Vector3 position;
        // At 1.0 s, halfway between the keys at 0.5 and 1.5 s, angles from 0 to 270 give 135; the
        // shorter arc would give -45.
        float yaw;  // rotation keys are interpolated as angles, not along the shorter arc
    } cases[] = {
        {0.25f, {0, 0, 0}, 0.0f},  // held at the first key
        {1.0f, {1, 2, 0}, 135.0f},
        {3.0f, {2, 4, 0}, 270.0f},  // a clip that does not loop holds its last key
    };
    float played = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // Play takes a step and not a point in time, so the loop passes the difference: 0.25, then
        // 0.75, then 2.0 s.
        Play(animator, c.time - played);
        played = c.time;
        EXPECT_TRUE(Vector3::Approximately(Arm().LocalPosition(), c.position));
        // Compared by the angle between them, as a quaternion and its negation stand for the same
        // rotation.
        EXPECT_LT(Quaternion::Angle(Arm().LocalRotation(), Quaternion::Euler(0, c.yaw, 0)), 0.01f);
        // Only the second key has a scale, so the scale is 3 at every time tested, even ahead of
        // that key.
        EXPECT_EQ(Arm().LocalScale(), Vector3::One() * 3.0f);
    }
}

TEST_F(Animator, ALoopingClipStartsOverEachPass) {
    sixages::Animator& animator = AddAnimator(test::ParseController(test::TwoStates("")));
    Play(animator, 0.25f);
    EXPECT_FLOAT_EQ(Body().LocalPosition().x, 0.25f);
    // This step runs over the end of the clip. At 1.25 s the pose is that of 0.25 s again, while
    // normalizedTime goes on counting passes and reads 1.25.
    Play(animator, 1.0f);
    EXPECT_FLOAT_EQ(Body().LocalPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);
}

TEST_F(Animator, ATransitionCrossFadesOverItsDuration) {
    sixages::Animator& animator = AddAnimator(test::ParseController(test::TwoStates(
        R"({"from": "A", "to": "B", "conditions": [{"parameter": "On", "mode": "If"}], "duration": 0.5})",
        kParameters)));
    Play(animator, 0.25f);
    animator.SetBool(kOn, true);

    Play(animator, 0.25f);  // A at 0.5 s, B begins
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).nameHash, sixages::Animator::StringToHash("B"));
    // The fade has only just begun, so B has no share in the pose yet and x is A's own value.
    EXPECT_FLOAT_EQ(Body().LocalPosition().x, 0.5f);

    Play(animator, 0.25f);  // halfway from A at 0.75 s (0.75) to B at 0.25 s (12.5)
    EXPECT_FLOAT_EQ(Body().LocalPosition().x, 6.625f);

    // Completes the fade's 0.5 s. B has played through the fade as well and stands at 0.5 s, where
    // its x is 15, so it does not start over when it takes over alone.
    Play(animator, 0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(InState(animator, "B"));
    EXPECT_FLOAT_EQ(Body().LocalPosition().x, 15.0f);
}

TEST_F(Animator, AnExitTimeIsCheckedOncePerPass) {
    sixages::Animator& animator = AddAnimator(test::ParseController(test::TwoStates(
        R"({"from": "A", "to": "B", "exitTime": 0.5, "conditions": [{"parameter": "On", "mode": "If"}]})",
        kParameters)));
    // Ends at 0.75, past the exit time of 0.5 while On is still false.
    Play(animator, 0.25f, 3);
    animator.SetBool(kOn, true);
    // Reaches 1.25, which is 0.25 into the second pass. Although On is now true, the exit time of
    // this pass has not come yet; the next step reaches 1.5 and the transition starts.
    Play(animator, 0.25f, 2);
    EXPECT_TRUE(InState(animator, "A")) << "0.5 has gone by with the condition false";
    Play(animator, 0.25f);
    EXPECT_TRUE(InState(animator, "B"));
}

TEST_F(Animator, ALayerWeightBlendsItsPoseOverTheLayersBelow) {
    sixages::Animator& animator = AddAnimator(test::ExampleController());
    Play(animator, 0.6f);  // the Grab layer's reach has ended, holding the arm at 90 degrees about Z
    for (const float weight : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(weight);
        // The weight sets how far the arm turns from the pose below towards the layer's 90
        // degrees: 0.5 gives 45. The short step after it is needed to work out the pose anew.
        animator.SetLayerWeight(animator.GetLayerIndex("Grab"), weight);
        Play(animator, 0.01f);
        EXPECT_LT(Quaternion::Angle(Arm().LocalRotation(), Quaternion::Euler(0, 0, 90 * weight)), 0.01f);
    }
    // Weights are clamped and not refused: 1.5 is stored as 1.
    animator.SetLayerWeight(1, 1.5f);
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
}

TEST_F(Animator, ChannelsThatNoClipKeysStayFreeAndTheRestComeBackFromTheRestPose) {
    // Done before the animator is added, so that this rotation is the rest pose the arm has to
    // come back to.
    Arm().SetLocalRotation(Quaternion::Euler(10, 0, 0));
    sixages::Animator& animator = AddAnimator(test::ExampleController());
    animator.SetTrigger(kAttack);
    Play(animator, 0.1f);
    Play(animator, 0.2f);
    EXPECT_GT(Quaternion::Angle(Arm().LocalRotation(), Quaternion::Euler(10, 0, 0)), 30.0f);

    // The controller keys Body's position but not its scale, so of these two writes the scale has
    // to last while the position is overwritten by the next steps.
    Body().SetLocalScale(Vector3::One() * 2.0f);
    Body().SetLocalPosition({5, 5, 5});
    Play(animator, 0.25f, 4);  // back in Idle, which does not key the arm
    EXPECT_LT(Quaternion::Angle(Arm().LocalRotation(), Quaternion::Euler(10, 0, 0)), 0.01f);
    EXPECT_EQ(Body().LocalScale(), Vector3::One() * 2.0f);
    EXPECT_LT(Body().LocalPosition().y, 0.2f) << "Idle keys the body's position";

    // Taking the controller away puts the keyed channels back to the rest pose: position returns
    // to zero, where it was before playing, and not to the 5, 5, 5 written above.
    animator.SetController(nullptr);
    EXPECT_EQ(Body().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(animator.LayerCount(), 0);
}

TEST_F(Animator, MisuseIsReported) {
    sixages::Animator& animator = AddAnimator(test::ExampleController());
    // Returns the text of whatever standard exception the call throws, since these checks are
    // about the wording and not the type.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // Attack does exist in this controller, but as a Trigger; asking for it as another type is
    // reported like a missing parameter.
    EXPECT_EQ(
        message([&] { animator.SetBool(kAttack, true); }),
        "No Bool parameter with hash " + std::to_string(kAttack) + " in animator controller \"Example\"");
    EXPECT_EQ(
        message([&] { animator.GetFloat(kMoving); }),
        "No Float parameter with hash " + std::to_string(kMoving) + " in animator controller \"Example\"");
    // Layers are numbered from 0, so with two of them 2 is the first index out of range.
    EXPECT_EQ(message([&] { animator.GetLayerWeight(2); }), "Animator has no layer 2; it has 2");
    EXPECT_EQ(message([&] { animator.Advance(-0.1f); }), "Animator: dt must be >= 0");

    sixages::Animator& empty = AddAnimator(nullptr, CreateModel("Empty"));
    EXPECT_EQ(message([&] { empty.SetTrigger(kAttack); }), "No Trigger parameter with hash " +
                                                               std::to_string(kAttack) +
                                                               " in the animator, which has no controller");
    // Advancing without a controller is allowed and does nothing, while naming a parameter is an
    // error.
    EXPECT_EQ(message([&] { empty.Advance(0.1f); }), "no error");
}

TEST_F(Animator, APathMissingBelowTheObjectFailsOnTheFirstAdvance) {
    // Added outside the try block, as attaching the controller must not throw: the path is looked
    // up in the first Advance.
    sixages::Animator& animator =
        AddAnimator(test::ParseController(R"({"layers": [{"name": "Base", "states": [
        {"name": "Wag", "clip": {"length": 1, "tracks": [{"path": "Tail", "keys": [
            {"time": 0, "scale": [1, 1, 1]}]}]}}]}]})"));
    try {
        animator.Advance(0.1f);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Animator controller \"Test\" animates \"Tail\", which is not found "
                              "below \"Model\""));
    }
}

}  // namespace
}  // namespace sixages
