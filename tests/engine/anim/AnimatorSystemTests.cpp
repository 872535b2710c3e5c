/*
 * Checks which animators a system-wide update moves on, and that the update copes with an animator
 * that is switched off or destroyed while it runs. Playback time, read through TimeOf, shows
 * whether an animator was advanced. To interfere in the middle of an update, a clip event calls
 * Saboteur::Strike through the event registry, and Strike acts on another object. Saboteur needs
 * its target set before the update, as the event fires during it.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace sixages {
namespace {

// At its event, switches off or destroys another object.
class Saboteur : public Behaviour {
public:
    void Strike() {
        if (destroy) {
            DestroyImmediate(*target);
        } else {
            target->SetActive(false);
        }
    }
    // Not owned. Strike uses it without a null check, and after a strike with destroy set it no
    // longer points to a live object.
    sixages::SceneObject* target = nullptr;
    bool destroy = false;
};

// The event lies at time 0, so the first update already fires it; the test makes only one update
// for each striker.
constexpr std::string_view kStrikeOnEntry = R"({"layers": [{"name": "Base", "states": [{"name": "S",
    "clip": {"length": 1, "loop": true, "events": [{"time": 0, "method": "Strike"}]}}]}]})";

// Within this unnamed namespace the plain name AnimatorSystem means the fixture, so the tests
// write sixages::AnimatorSystem to reach the engine's class.
class AnimatorSystem : public test::ModelFixture {
protected:
    static float TimeOf(const sixages::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
};

TEST_F(AnimatorSystem, UpdateAdvancesTheEnabledAnimatorsOfActiveObjects) {
    // The three animators share this controller, yet their times come out different: playback
    // position belongs to the animator, not to the controller.
    const auto controller = test::ParseController(test::TwoStates(""));
    sixages::Animator& running = AddAnimator(controller);
    sixages::Animator& disabled = AddAnimator(controller, CreateModel("Disabled"));
    disabled.SetEnabled(false);
    sixages::SceneObject& inactive = CreateModel("Inactive");
    sixages::Animator& hidden = AddAnimator(controller, inactive);
    inactive.SetActive(false);

    sixages::AnimatorSystem::Update(0.25f);
    EXPECT_FLOAT_EQ(TimeOf(running), 0.25f);
    EXPECT_EQ(TimeOf(disabled), 0.0f);
    EXPECT_EQ(TimeOf(hidden), 0.0f);

    disabled.SetEnabled(true);
    inactive.SetActive(true);
    sixages::AnimatorSystem::Update(0.25f);
    EXPECT_FLOAT_EQ(TimeOf(running), 0.5f);
    EXPECT_FLOAT_EQ(TimeOf(disabled), 0.25f) << "playback goes on where it stopped";
    EXPECT_FLOAT_EQ(TimeOf(hidden), 0.25f);
    EXPECT_THROW(sixages::AnimatorSystem::Update(-1.0f), std::invalid_argument);
}

TEST_F(AnimatorSystem, AnAnimatorSwitchedOffOrDestroyedByAnEarlierOneIsLeftAlone) {
    sixages::AnimationEventRegistry::Register<Saboteur>("Strike", &Saboteur::Strike);
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        // The striker and its animator are created ahead of the victim, because the test needs the
        // strike to come before the victim's turn in the same update.
        sixages::SceneObject& striker = CreateModel("Striker");
        Saboteur& saboteur = striker.AddComponent<Saboteur>();
        AddAnimator(test::ParseController(kStrikeOnEntry), striker);
        sixages::SceneObject& victim = CreateModel("Victim");
        const sixages::Animator& struck = AddAnimator(test::ParseController(test::TwoStates("")), victim);
        saboteur.target = &victim;
        saboteur.destroy = destroy;

        sixages::AnimatorSystem::Update(0.25f);
        // With destroy set, "struck" refers to a destroyed component and must not be read; that
        // pass only shows that the update gets through.
        if (!destroy) {
            EXPECT_EQ(TimeOf(struck), 0.0f);
        }
        // Removes the striker so that the next pass updates only its own.
        DestroyImmediate(striker);
    }
}

}  // namespace
}  // namespace sixages
