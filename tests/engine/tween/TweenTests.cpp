/*
 * Moves plain values with tweens, steps the process-wide manager by hand with chosen frame times,
 * and checks what the values, callbacks and handles show afterwards. Slots supply the getter and
 * setter and count the writes, so a test can tell a tween that stood still from one that wrote the
 * same value. The handle then tells whether the tween is still active and whether it completed,
 * which are separate answers. No real clock is involved, so the expected numbers follow from the
 * easing curve and the steps alone. Both fixtures clear the manager around a test, because tweens
 * left over would write through pointers to slots that are gone.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"

namespace {

using sixages::Ease;
using sixages::Quaternion;
using sixages::TweenFloat;
using tween_test::Rejection;
using tween_test::Slot;
using tween_test::Thrown;

// Inside these tests the bare name Tween means this fixture, so the handle type has to be written
// sixages::Tween.
class Tween : public tween_test::TweenFixture {
protected:
    // The getter and setter hold a pointer to this slot. As a member it outlives the Clear in
    // TearDown.
    Slot<float> slot_;
    int completions_ = 0;
};

// The range is 10 - 2 = 8. Out-quad is 1 - (1 - t)^2, so t = 0.25 gives 0.4375 and the value 5.5,
// and t = 0.5 gives 0.75 and the value 8.
TEST_F(Tween, FollowsTheDefaultCurveAndLandsExactlyOnItsEnd) {
    slot_.value = 2.0f;
    const auto tween = TweenFloat(slot_.Get(), slot_.Set(), 10.0f, 1.0f);

    Step(0.25f);
    EXPECT_NEAR(slot_.value, 2.0f + 8.0f * 0.4375f, 1e-5f);  // out-quad at a quarter
    Step(0.25f);
    EXPECT_NEAR(slot_.value, 2.0f + 8.0f * 0.75f, 1e-5f);
    // Forty frames of 1/60 s make about 0.67 s, more than the 0.5 s left. The last step
    // overshoots, and the value must still be exactly 10, hence the exact comparison below.
    for (int frame = 0; frame < 40; ++frame) {
        Step(1.0f / 60.0f);
    }
    EXPECT_EQ(slot_.value, 10.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
}

// The slot changes from 0 to 4 during the delay. Halfway through the linear run the value is 4 + 6
// * 0.5 = 7; a start value read at creation would give 5 instead.
TEST_F(Tween, ReadsItsStartValueWhenItsDelayEnds) {
    const auto tween = TweenFloat(slot_.Get(), slot_.Set(), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    // The duration counts the delay: 0.5 + 1.0 = 1.5.
    EXPECT_EQ(tween.Duration(), 1.5f);

    Step(0.25f);
    EXPECT_EQ(slot_.writes, 0);
    slot_.value = 4.0f;
    Step(0.25f);
    EXPECT_EQ(slot_.value, 4.0f);
    Step(0.5f);
    EXPECT_NEAR(slot_.value, 7.0f, 1e-5f);
}

// Five steps of 0.2 s cover twice the duration, so a callback that ran again after the end would
// add a second entry. The single entry 3 also shows that the final value was written first.
TEST_F(Tween, RunsItsCompletionCallbackOnceAfterItsFinalValueIsSet) {
    std::vector<float> seenAtCompletion;
    TweenFloat(slot_.Get(), slot_.Set(), 3.0f, 0.5f).OnComplete([&] {
        seenAtCompletion.push_back(slot_.value);
    });

    for (int frame = 0; frame < 5; ++frame) {
        Step(0.2f);
    }
    EXPECT_EQ(seenAtCompletion, std::vector<float>{3.0f});
}

TEST_F(Tween, KillStopsWhereItIsUnlessAskedToComplete) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    // Half of a linear run from 0 to 10 is 5: a plain kill stays there without a callback, while a
    // completing kill jumps to 10 and runs the callback once.
    const Case cases[] = {{false, 5.0f, 0}, {true, 10.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete ? "complete" : "stop");
        slot_.value = 0.0f;
        completions_ = 0;
        auto tween =
            TweenFloat(slot_.Get(), slot_.Set(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] {
                ++completions_;
            });
        Step(0.5f);

        tween.Kill(c.complete);
        // A tween still playing would move on to 7.5 here.
        Step(0.25f);
        tween.Kill(true);  // no longer active: ignored

        EXPECT_NEAR(slot_.value, c.value, 1e-5f);
        EXPECT_EQ(completions_, c.completions);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(tween.IsComplete(), c.complete);
    }
}

TEST_F(Tween, RotationTurnsTheShortWay) {
    Slot<Quaternion> rotation{Quaternion::Euler(0, 10, 0)};
    // 350 degrees is the same heading as -10, so the short arc from 10 is 20 degrees long and its
    // midpoint is 0.
    const Quaternion to = Quaternion::Euler(0, 350, 0);
    sixages::TweenRotation(rotation.Get(), rotation.Set(), to, 1.0f).SetEase(Ease::Linear);

    Step(0.5f);
    EXPECT_LT(Quaternion::Angle(rotation.value, Quaternion::Identity()), 0.01f);  // through 0, not 180
    Step(0.5f);
    EXPECT_EQ(rotation.value, to);
}

// The first tween ends exactly at 0.5 s and its callback creates the second while the update is
// running. The second must not be written in that update; the next step takes it a quarter of the
// way from 5 to 1, which is 4.
TEST_F(Tween, CreatedInACallbackTakesItsFirstStepInTheNextUpdate) {
    Slot<float> later{5.0f};
    TweenFloat(slot_.Get(), slot_.Set(), 1.0f, 0.5f).OnComplete([&] {
        TweenFloat(later.Get(), later.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    });

    Step(0.5f);
    EXPECT_EQ(later.writes, 0);
    Step(0.25f);
    EXPECT_NEAR(later.value, 4.0f, 1e-5f);
}

TEST_F(Tween, ACallbackMayKillATweenLaterInTheSameUpdate) {
    Slot<float> other;
    // Declared empty so that the callback can capture it by reference. It is filled only after the
    // first tween exists, which puts the victim behind it in the update.
    sixages::Tween victim;
    TweenFloat(slot_.Get(), slot_.Set(), 1.0f, 0.5f).OnComplete([&] { victim.Kill(); });
    victim = TweenFloat(other.Get(), other.Set(), 1.0f, 1.0f);

    Step(0.5f);
    // No write at all: the victim loses even its step of the update in which it was killed.
    EXPECT_EQ(other.writes, 0);
    EXPECT_FALSE(victim.IsActive());
}

TEST_F(Tween, StopsQuietlyOnceItsTargetIsGone) {
    bool alive = true;
    // The last argument pairs a key with a function that tells whether the target still lives.
    // Once that returns false, the second step, though long enough to reach the end, neither
    // writes nor completes.
    const auto tween =
        TweenFloat(slot_.Get(), slot_.Set(), 1.0f, 1.0f, {&slot_, [&] { return alive; }}).OnComplete([this] {
            ++completions_;
        });
    Step(0.25f);
    alive = false;
    Step(1.0f);

    EXPECT_EQ(slot_.writes, 1);
    EXPECT_EQ(completions_, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
}

// Handles are often captured in a tween's own functions; once finished it must not keep them alive.
TEST_F(Tween, LetsGoOfItsFunctionsOnceFinished) {
    // Every function handed over below holds a copy of this pointer, so its use count shows
    // whether any of them is still stored.
    const auto token = std::make_shared<int>();
    const auto tween =
        TweenFloat([token] { return 0.0f; }, [token](float) {}, 1.0f, 0.5f).OnComplete([token] {});
    sixages::TweenSequence()
        .Append(TweenFloat([token] { return 0.0f; }, [token](float) {}, 1.0f, 1.0f))
        .OnComplete([token] {});
    Step(0.5f);
    // The first tween has finished, but the sequence runs for 1 s and still holds its copies.
    EXPECT_GT(token.use_count(), 1);

    Step(0.5f);
    // The handle `tween` is still in scope, so a count of 1 shows that holding a finished handle
    // does not keep the functions.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Tween, RejectsBadArguments) {
    // NaN compares false with everything, so a check written as `duration < 0` would let it pass.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Bad values are expected as invalid_argument and calls made in the wrong state as
    // runtime_error. The texts are compared whole, so rewording a message means changing it here
    // too.
    const Rejection rejections[] = {
        {"negative duration", [&] { TweenFloat(slot_.Get(), slot_.Set(), 1.0f, -1.0f); },
         Thrown::InvalidArgument, "Tween: duration must be >= 0"},
        {"NaN duration", [&] { TweenFloat(slot_.Get(), slot_.Set(), 1.0f, nan); }, Thrown::InvalidArgument,
         "Tween: duration must be >= 0"},
        {"no setter", [&] { TweenFloat(slot_.Get(), {}, 1.0f, 1.0f); }, Thrown::InvalidArgument,
         "Tween: getter and setter are required"},
        {"negative delay", [&] { TweenFloat(slot_.Get(), slot_.Set(), 1.0f, 1.0f).SetDelay(-0.5f); },
         Thrown::InvalidArgument, "Tween: delay must be >= 0"},
        {"delay after the first step",
         [&] {
             auto tween = TweenFloat(slot_.Get(), slot_.Set(), 1.0f, 1.0f);
             // This step starts the tween, which is what makes the later SetDelay an error.
             Step(0.1f);
             tween.SetDelay(0.5f);
         },
         Thrown::RuntimeError,
         "Tween: the delay can only be set before the tween starts or joins a sequence"},
        {"empty handle", [] { sixages::Tween().SetEase(Ease::Linear); }, Thrown::RuntimeError,
         "Tween: the handle is empty"},
        {"negative frame time", [] { Step(-0.1f); }, Thrown::InvalidArgument,
         "TweenManager: dt must be >= 0"},
    };
    for (const Rejection& r : rejections) {
        tween_test::ExpectRejected(r);
    }
}

class TweenManager : public tween_test::TweenFixture {};

TEST_F(TweenManager, KillAllStopsTheTweensAndSequencesOfItsTargetOnly) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "stop");
        // Both rounds run inside one test, so SetUp does not separate them. Without this, the
        // tweens the first round leaves playing would write to slots that have gone out of scope.
        sixages::TweenManager::Clear();
        // Only the addresses serve as keys. Both integers hold 0, yet they name different targets.
        const int key = 0;
        const int otherKey = 0;
        Slot<float> mine;
        Slot<float> part;
        Slot<float> other;
        Slot<float> keyless;
        const auto tween = TweenFloat(mine.Get(), mine.Set(), 1.0f, 1.0f, {&key});
        const auto sequence =
            sixages::TweenSequence({&key}).Append(TweenFloat(part.Get(), part.Set(), 1.0f, 1.0f));
        const auto untouched = TweenFloat(other.Get(), other.Set(), 1.0f, 1.0f, {&otherKey});
        const auto unkeyed = TweenFloat(keyless.Get(), keyless.Set(), 1.0f, 1.0f);
        Step(0.25f);

        sixages::TweenManager::KillAll(&key, complete);
        sixages::TweenManager::KillAll(nullptr, complete);  // matches none, not the keyless ones
        Step(0.25f);

        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(tween.IsComplete(), complete);
        EXPECT_EQ(sequence.IsComplete(), complete);
        EXPECT_EQ(mine.value == 1.0f, complete);
        EXPECT_EQ(part.value == 1.0f, complete);
        EXPECT_TRUE(untouched.IsActive());
        EXPECT_TRUE(unkeyed.IsActive());
        // One write for each of the two steps: the kills in between wrote nothing here.
        EXPECT_EQ(other.writes, 2);
    }
}

TEST_F(TweenManager, ScaledTweensStandWithTheGameWhileOnesThatIgnoreTheScaleRunOn) {
    Slot<float> world;
    Slot<float> ui;
    Slot<float> uiPart;
    TweenFloat(world.Get(), world.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    TweenFloat(ui.Get(), ui.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // Only the sequence is told to ignore the time scale; its part is not, and must still advance
    // with it.
    sixages::TweenSequence()
        .Append(TweenFloat(uiPart.Get(), uiPart.Set(), 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetIgnoreTimeScale();

    sixages::TweenManager::Update(0.0f, 0.5f);  // the game's time stands, the frame lasts 0.5 s
    EXPECT_EQ(world.value, 0.0f);
    EXPECT_NEAR(ui.value, 0.5f, 1e-5f);
    EXPECT_NEAR(uiPart.value, 0.5f, 1e-5f) << "a sequence's parts follow the sequence";
    // Both times advance by 0.25 s here: world goes from 0 to 0.25, and ui from 0.5 to 0.75.
    sixages::TweenManager::Update(0.25f, 0.25f);
    EXPECT_NEAR(world.value, 0.25f, 1e-5f);
    EXPECT_NEAR(ui.value, 0.75f, 1e-5f);
}

TEST_F(TweenManager, KillAllLeavesPartsOfASequenceToTheSequence) {
    const int key = 0;
    Slot<float> part;
    const auto sequence =
        sixages::TweenSequence().Append(TweenFloat(part.Get(), part.Set(), 1.0f, 1.0f, {&key}));

    // The key belongs to the part, not to the sequence, so this call finds nothing to stop and the
    // sequence plays to its end.
    sixages::TweenManager::KillAll(&key);
    Step(1.0f);

    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(part.value, 1.0f);
}

}  // namespace
