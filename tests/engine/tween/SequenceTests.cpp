/*
 * Tests how a sequence places tweens on one timeline, runs them, and ends by finishing, by being
 * killed or by losing a target. Tests build a sequence over slots, which supply the getters and
 * setters and count writes, then advance time with Step and look at slot values and at a log
 * filled by the completion callbacks. Most timings are sums of binary fractions such as 0.125, so
 * they add up without rounding. The last tests cover placement rules and refused additions through
 * tables of cases.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"

namespace {

using sixages::Ease;
using sixages::Quaternion;
using sixages::TweenFloat;
using sixages::TweenSequence;
using sixages::Vector3;
using tween_test::Rejection;
using tween_test::Slot;
using tween_test::Thrown;

// The camera's intro at the start of play: a quarter-second wait, then a half-second turn, a one-second
// move and a one-second zoom from 60 to 70 degrees, all starting together.
class Sequence : public tween_test::TweenFixture {
protected:
    // Puts position and rotation back to their starts, so a test may call it again, but leaves the
    // log alone. The length is 0.25 + 1.0 = 1.25 s, set by the longest parts. No ease is chosen,
    // so the parts run on the default one, which is three quarters through at half time.
    sixages::Sequence MakeIntro() {
        position_.value = {0, 10, -10};
        rotation_.value = Quaternion::Euler(30, 0, 0);
        return TweenSequence()
            .AppendInterval(0.25f)
            .Insert(0.25f, sixages::TweenRotation(rotation_.Get(), rotation_.Set(), endRotation_, 0.5f)
                               .OnComplete([this] { log_.push_back("turned"); }))
            .Insert(0.25f, sixages::TweenVector3(position_.Get(), position_.Set(), kEndPosition, 1.0f)
                               .OnComplete([this] { log_.push_back("moved"); }))
            .Insert(0.25f, TweenFloat([] { return 60.0f; }, fov_.Set(), 70.0f, 1.0f))
            .OnComplete([this] { log_.push_back("done"); });
    }

    static Vector3 Between(Vector3 from, Vector3 to, float fraction) { return from + (to - from) * fraction; }

    static constexpr Vector3 kEndPosition{0, 4, -6};
    const Quaternion endRotation_ = Quaternion::Euler(15, 0, 0);

    Slot<Vector3> position_;
    Slot<Quaternion> rotation_;
    Slot<float> fov_;
    std::vector<std::string> log_;
};

TEST_F(Sequence, IntroTurnsAndMovesTogetherAfterItsInterval) {
    const auto intro = MakeIntro();
    EXPECT_EQ(intro.Duration(), 1.25f);
    const Vector3 start = position_.value;
    const Quaternion startRotation = rotation_.value;

    Step(0.25f);  // 0.25 s: the parts read their start values
    EXPECT_TRUE(Vector3::Approximately(position_.value, start));
    EXPECT_LT(Quaternion::Angle(rotation_.value, startRotation), 1e-3f);
    EXPECT_EQ(fov_.value, 60.0f);

    Step(0.25f);  // 0.5 s: the turn is half-way in time, three quarters in angle
    // The whole turn is 15 degrees, from 30 to 15; with three quarters done, 3.75 remain.
    EXPECT_NEAR(Quaternion::Angle(rotation_.value, endRotation_), 15.0f * 0.25f, 1e-2f);

    Step(0.25f);  // 0.75 s: turned; the move is half-way in time
    EXPECT_EQ(rotation_.value, endRotation_);
    // The move began at 0.25 s, so at 0.75 s it is half-way through its second and 0.75 of the
    // distance is covered. The zoom likewise: 60 + 10 * 0.75 = 67.5.
    EXPECT_TRUE(Vector3::Approximately(position_.value, Between(start, kEndPosition, 0.75f)));
    EXPECT_NEAR(fov_.value, 67.5f, 1e-4f);
    EXPECT_EQ(log_, std::vector<std::string>{"turned"});

    Step(0.5f);  // 1.25 s: moved, zoomed, done
    EXPECT_EQ(position_.value, kEndPosition);
    EXPECT_EQ(fov_.value, 70.0f);
    EXPECT_TRUE(intro.IsComplete());

    // A step past the end must not run the callbacks a second time.
    Step(0.5f);
    EXPECT_EQ(log_, (std::vector<std::string>{"turned", "moved", "done"}));
}

TEST_F(Sequence, PartsReadTheirStartValuesWhenTheSequenceReachesThem) {
    // The returned handle is dropped, yet the sequence still runs: the handle does not keep it
    // alive.
    MakeIntro();
    Step(0.125f);
    EXPECT_EQ(position_.writes, 0);

    const Vector3 moved{3, 3, 3};
    // Changed while the interval still runs. The move begins at 0.25 s and must start from here,
    // not from the position held when the sequence was built.
    position_.value = moved;
    Step(0.125f);
    Step(0.5f);
    EXPECT_TRUE(Vector3::Approximately(position_.value, Between(moved, kEndPosition, 0.75f)));
}

TEST_F(Sequence, OneLargeStepFinishesEveryPartInOrder) {
    MakeIntro();
    Step(10.0f);

    EXPECT_EQ(rotation_.value, endRotation_);
    EXPECT_EQ(position_.value, kEndPosition);
    EXPECT_EQ(fov_.value, 70.0f);
    // Even within one step the callbacks follow the timeline: the turn ends at 0.75 s, the move at
    // 1.25 s, and the sequence reports last.
    EXPECT_EQ(log_, (std::vector<std::string>{"turned", "moved", "done"}));
}

TEST_F(Sequence, KillStopsEveryPartUnlessAskedToComplete) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "stop");
        // Both passes share the fixture, so entries from the first would spoil the second.
        log_.clear();
        auto intro = MakeIntro();
        // Only 0.25 s into the parts, so nothing has finished and the log is still empty when the
        // kill comes.
        Step(0.5f);
        const Vector3 halfWay = position_.value;

        intro.Kill(complete);
        // Would carry the intro past its end if any part were still running after the kill.
        Step(1.0f);

        EXPECT_FALSE(intro.IsActive());
        EXPECT_EQ(intro.IsComplete(), complete);
        // Completing jumps to the end values and runs the callbacks; a plain kill leaves the value
        // where it was.
        EXPECT_EQ(position_.value, complete ? kEndPosition : halfWay);
        EXPECT_EQ(log_, complete ? (std::vector<std::string>{"turned", "moved", "done"})
                                 : std::vector<std::string>{});
    }
}

TEST_F(Sequence, StopsQuietlyOnceTheTargetOfAPartStillRunningIsGone) {
    bool alive = true;
    Slot<float> part;
    const auto sequence =
        TweenSequence()
            .Append(TweenFloat(part.Get(), part.Set(), 1.0f, 1.0f, {&part, [&] { return alive; }}))
            .Join(TweenFloat(fov_.Get(), fov_.Set(), 1.0f, 1.0f))
            .OnComplete([this] { log_.push_back("done"); });
    Step(0.25f);
    // The next step is long enough to finish both parts, yet neither is written again. One lost
    // target ends the whole sequence, including the joined part whose own target remains, and
    // without the completion callback.
    alive = false;
    Step(1.0f);

    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(part.writes, 1);
    EXPECT_EQ(fov_.writes, 1);
    EXPECT_TRUE(log_.empty());
}

// The killing part ends with the sequence: neither the part after it nor the sequence may finish.
TEST_F(Sequence, APartsCallbackMayKillTheSequence) {
    const auto logWrite = [this](float) { log_.push_back("written"); };
    // Declared before it is built because the callback captures it by reference; by the time the
    // callback runs, the assignment has filled it in.
    sixages::Sequence sequence;
    sequence =
        TweenSequence()
            .Append(TweenFloat(fov_.Get(), fov_.Set(), 1.0f, 0.5f).OnComplete([&] { sequence.Kill(); }))
            .Join(TweenFloat(fov_.Get(), logWrite, 1.0f, 0.5f))
            .OnComplete([this] { log_.push_back("done"); });
    Step(0.25f);
    // Clears the write from the first step. Both parts end in the next one, and anything logged
    // then would come from the second part or the sequence running on after the kill.
    log_.clear();
    Step(0.25f);

    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(sequence.IsComplete());
    EXPECT_TRUE(log_.empty());
}

// Where the probe tween starts and how long the sequence lasts, for the ways of placing tweens.
TEST_F(Sequence, PlacesTweensWhereAppendInsertAndJoinSay) {
    struct Case {
        const char* name;
        std::function<void(sixages::Sequence&, const sixages::Tween& probe)> build;
        float probeStart;
        float duration;
    };
    Slot<float> filler;
    // Takes up time on the timeline; the values written to the filler are not checked.
    const auto lasting = [&](float seconds) { return TweenFloat(filler.Get(), filler.Set(), 1.0f, seconds); };
    // Join starts where the last appended item starts. After appends of 1.0 and 0.25 that is 1.0,
    // and the 0.5 s probe then stretches the length from 1.25 to 1.5. Append goes to the end of
    // the whole sequence, even when a later insert set that end.
    const Case cases[] = {
        {"append after append", [&](auto& s, auto& p) { s.Append(lasting(1.0f)).Append(p); }, 1.0f, 1.5f},
        {"join the last append",
         [&](auto& s, auto& p) { s.Append(lasting(1.0f)).Append(lasting(0.25f)).Join(p); }, 1.0f, 1.5f},
        {"join an interval", [&](auto& s, auto& p) { s.AppendInterval(0.25f).AppendInterval(1.0f).Join(p); },
         0.25f, 1.25f},
        {"join nothing", [&](auto& s, auto& p) { s.Join(p); }, 0.0f, 0.5f},
        {"insert inside", [&](auto& s, auto& p) { s.Append(lasting(1.0f)).Insert(0.25f, p); }, 0.25f, 1.0f},
        {"insert beyond the end", [&](auto& s, auto& p) { s.Append(lasting(0.5f)).Insert(1.0f, p); }, 1.0f,
         1.5f},
        {"append after a later insert", [&](auto& s, auto& p) { s.Insert(1.0f, lasting(0.5f)).Append(p); },
         1.5f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop below stops at the probe's first write, so the previous case's sequence may
        // still be running.
        sixages::TweenManager::Clear();
        Slot<float> probe;
        auto sequence = TweenSequence();
        // Linear, so that the time since the probe's start can be worked back from its value.
        c.build(sequence, TweenFloat(probe.Get(), probe.Set(), 1.0f, 0.5f).SetEase(Ease::Linear));
        EXPECT_EQ(sequence.Duration(), c.duration);

        float time = 0.0f;
        // The limit of 5 s ends the loop if the probe is never written.
        while (probe.writes == 0 && time < 5.0f) {
            Step(0.125f);
            time += 0.125f;
        }
        // Subtracts the time the probe has already run. A probe starting at 0 is first seen at
        // 0.125 with value 0.25, and 0.125 - 0.25 * 0.5 = 0.
        EXPECT_NEAR(time - probe.value * 0.5f, c.probeStart, 1e-6f);  // the probe rises linearly over 0.5 s
    }
}

TEST_F(Sequence, RejectsLateAdditionsAndTweensThatAreNotFree) {
    Slot<float> slot;
    // Makes a new tween per call, since one that has been stepped, added or killed is no longer
    // accepted.
    const auto fresh = [&] { return TweenFloat(slot.Get(), slot.Set(), 1.0f, 1.0f); };
    // Each action sets up its own state and must end in the listed exception with the listed
    // message. Started, already added and killed tweens share one message; an empty handle is a
    // runtime error instead of an invalid argument.
    const Rejection rejections[] = {
        {"added after the first step",
         [&] {
             auto sequence = TweenSequence();
             Step(0.1f);
             sequence.Append(fresh());
         },
         Thrown::RuntimeError, "Sequence: cannot add to a sequence that has started"},
        {"tween that has started",
         [&] {
             const auto tween = fresh();
             Step(0.1f);
             TweenSequence().Append(tween);
         },
         Thrown::InvalidArgument, "Sequence: the tween has started or is already in a sequence"},
        {"tween in another sequence",
         [&] {
             const auto tween = fresh();
             TweenSequence().Append(tween);
             // No time has passed, so it is membership in the first sequence alone that gets the
             // tween refused.
             TweenSequence().Append(tween);
         },
         Thrown::InvalidArgument, "Sequence: the tween has started or is already in a sequence"},
        {"killed tween",
         [&] {
             auto tween = fresh();
             tween.Kill();
             TweenSequence().Append(tween);
         },
         Thrown::InvalidArgument, "Sequence: the tween has started or is already in a sequence"},
        {"negative interval", [] { TweenSequence().AppendInterval(-1.0f); }, Thrown::InvalidArgument,
         "Sequence: interval must be >= 0"},
        {"negative insert time", [&] { TweenSequence().Insert(-1.0f, fresh()); }, Thrown::InvalidArgument,
         "Sequence: insert time must be >= 0"},
        {"empty tween", [] { TweenSequence().Append(sixages::Tween()); }, Thrown::RuntimeError,
         "Tween: the handle is empty"},
    };
    for (const Rejection& r : rejections) {
        tween_test::ExpectRejected(r);
    }
}

}  // namespace
