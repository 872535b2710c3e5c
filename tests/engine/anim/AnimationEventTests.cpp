/*
 * Checks that events keyed in animation clips call registered methods on the behaviours of the
 * animator's object. The fixture registers Hit for two behaviour types; the tests then either
 * advance an animator and read what the receivers noted, or call Invoke directly and compare the
 * number of calls it returns. Registration goes through static functions by behaviour type, apart
 * from the model each test builds.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"

namespace sixages {
namespace {

using ::testing::ElementsAreArray;

// Notes the normalised time of the animator on its object at each Hit.
class HitReceiver : public Behaviour {
public:
    // Needs an Animator on the same object, as the pointer is used unchecked. The noted time keeps
    // counting over loops: 1.25 is a quarter into the second pass.
    void Hit() {
        hits.push_back(GetSceneObject()
                           .GetComponent<sixages::Animator>()
                           ->GetCurrentAnimatorStateInfo(0)
                           .normalizedTime);
    }
    std::vector<float> hits;
};

// Counts every Hit, with no animator needed.
class HitCounter : public Behaviour {
public:
    void Hit() { ++count; }
    int count = 0;
};

// Has the same Hit as HitCounter but is never registered, so its count must stay 0.
class Unregistered : public Behaviour {
public:
    void Hit() { ++count; }
    int count = 0;
};

// The fixture shares its name with the registry it tests, which is why calls to the registry are
// qualified with sixages:: here.
class AnimationEventRegistry : public test::ModelFixture {
protected:
    void SetUp() override {
        sixages::AnimationEventRegistry::Register<HitReceiver>("Hit", &HitReceiver::Hit);
        sixages::AnimationEventRegistry::Register<HitCounter>("Hit", &HitCounter::Hit);
    }

    // Builds a one-state controller whose 1 s clip has a single event at `time` seconds, calling
    // `method`.
    static std::shared_ptr<const AnimatorController> EventClip(bool loop, float time,
                                                               const char* method = "Hit") {
        return test::ParseController(std::string(R"({"layers": [{"name": "Base", "states": [{"name": "S",
            "clip": {"length": 1, "loop": )") +
                                     (loop ? "true" : "false") + R"(, "events": [{"time": )" +
                                     std::to_string(time) + R"(, "method": ")" + method + R"("}]}}]}]})");
    }
};

TEST_F(AnimationEventRegistry, AnEventCallsItsMethodOncePerPassAtItsNormalisedTime) {
    const struct {
        bool loop;
        float time;
        std::vector<float> hits;  // the animator's normalised time at each call
    } cases[] = {
        {true, 0.25f, {0.25f, 1.25f, 2.25f}},
        {true, 0.0f, {0.0f, 1.0f, 2.0f, 3.0f}},  // on entering, then at the start of each pass
        {false, 0.25f, {0.25f}},
        {false, 1.0f, {1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", time " << c.time);
        // A fresh model for each case keeps earlier animators and receivers out of its hits.
        sixages::SceneObject& model = CreateModel("Case");
        HitReceiver& receiver = model.AddComponent<HitReceiver>();
        // 24 steps of 0.125 s make 3 s, three passes of the clip. An event at 0.25 thus hits three
        // times when looping, while one at 0 hits a fourth time as the last step lands on 3.0. The
        // step is exact in binary, so the times can be compared without a tolerance.
        Play(AddAnimator(EventClip(c.loop, c.time), model), 0.125f, 24);
        EXPECT_THAT(receiver.hits, ElementsAreArray(c.hits));
    }
}

TEST_F(AnimationEventRegistry, TheExampleAttackHitsOnceHalfwayThrough) {
    HitReceiver& receiver = model_.AddComponent<HitReceiver>();
    sixages::Animator& animator = AddAnimator(test::ExampleController());
    animator.SetTrigger(sixages::Animator::StringToHash("Attack"));
    Play(animator, 0.1f, 12);
    ASSERT_EQ(receiver.hits.size(), 1u);
    // The tolerance is one 0.1 s step divided by 0.6, about 0.167, so hits from roughly 0.33 to
    // 0.67 pass.
    EXPECT_NEAR(receiver.hits[0], 0.5f, 0.1f / 0.6f);
}

TEST_F(AnimationEventRegistry, AMethodReachesTheRegisteredBehavioursOfTheObjectOnly) {
    sixages::AnimationEventRegistry::Register<HitCounter>("Hit", &HitCounter::Hit);  // again: still one call
    HitCounter& first = model_.AddComponent<HitCounter>();
    HitCounter& disabled = model_.AddComponent<HitCounter>();
    disabled.SetEnabled(false);
    Unregistered& other = model_.AddComponent<Unregistered>();
    HitCounter& onChild = model_.Find("Body")->AddComponent<HitCounter>();

    // The two calls are `first` and `disabled`: disabling a behaviour does not stop its events,
    // and registering the same method twice does not double them.
    EXPECT_EQ(sixages::AnimationEventRegistry::Invoke(model_, "Hit"), 2);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(disabled.count, 1);
    EXPECT_EQ(other.count, 0);
    EXPECT_EQ(onChild.count, 0);
    EXPECT_EQ(sixages::AnimationEventRegistry::Invoke(model_, "Miss"), 0);
}

TEST_F(AnimationEventRegistry, AnEventThatNothingReceivesIsLogged) {
    const LogCapture log;
    // A single 0.6 s step carries the clip past the event at 0.5; the capture has to exist before
    // it to see the message.
    Play(AddAnimator(EventClip(false, 0.5f, "Nobody")), 0.6f);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Animation event \"Nobody\" of animator controller \"Test\" has no receiver on \"Model\""));
}

}  // namespace
}  // namespace sixages
