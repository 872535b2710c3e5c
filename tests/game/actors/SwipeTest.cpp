/*
 * Feeds hand-built pointer events straight into two swipe components and compares what they
 * report, with no event system or frame loop between. SwipeManager judges a swipe once, at the
 * release, by the line from press to release. SwipeDetector measures from a reference point that
 * moves up to the finger with each report, so one drag can give several swipes, unless it is told
 * to wait for the release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/SwipeDetector.h"
#include "game/actors/SwipeManager.h"

namespace sixages::game {
namespace {

// The button keeps its default, so a test that needs another one sets it on the returned event.
InputEvent Event(InputEventKind kind, Vector2 position, int pointerId) {
    InputEvent event;
    event.kind = kind;
    event.pointerId = pointerId;
    event.position = position;
    return event;
}

struct MouseSwipe {
    const char* title;
    Vector2 release;  // the press is at (500, 500)
    std::vector<Swipe> expected;
};

void PrintTo(const MouseSwipe& c, std::ostream* out) {
    *out << c.title;
}

class SwipeManagerCases : public ::testing::TestWithParam<MouseSwipe> {
protected:
    Scene scene{"SwipeTest"};
    SwipeManager& manager = scene.CreateObject("Swipes").AddComponent<SwipeManager>();
};

TEST_P(SwipeManagerCases, NameOnlyLongSwipesInsideADirectionsCone) {
    std::vector<Swipe> seen;
    const auto subscription = manager.OnSwipeDetected().Subscribe([&](Swipe s) { seen.push_back(s); });
    manager.HandleInput(Event(InputEventKind::PointerDown, {500, 500}, 0));
    // A long diagonal detour that must not matter: with a release at (550, 800) the line from the
    // press is (50, 300), long and nearly vertical, so the answer is Up.
    manager.HandleInput(Event(InputEventKind::PointerMove, {900, 900}, 0));
    manager.HandleInput(Event(InputEventKind::PointerUp, GetParam().release, 0));
    EXPECT_EQ(seen, GetParam().expected);
}

// The length limit is inclusive: a release at (699, 500) is 199 pixels away and gives nothing,
// while (700, 500) is 200 away and gives Right. ShallowDiagonal travels (240, 180), which is 300
// pixels and long enough, but at about 37 degrees from the horizontal it lies outside the cone.
// The accepted slanted swipes are about 9 degrees off their axis.
INSTANTIATE_TEST_SUITE_P(Releases, SwipeManagerCases,
                         ::testing::Values(MouseSwipe{"Up", {550, 800}, {Swipe::Up}},
                                           MouseSwipe{"Down", {450, 200}, {Swipe::Down}},
                                           MouseSwipe{"Left", {200, 550}, {Swipe::Left}},
                                           MouseSwipe{"Right", {800, 450}, {Swipe::Right}},
                                           MouseSwipe{"ShorterThanMinSwipeLength", {699, 500}, {}},
                                           MouseSwipe{"JustLongEnough", {700, 500}, {Swipe::Right}},
                                           MouseSwipe{"DiagonalBetweenTheCones", {800, 800}, {}},
                                           MouseSwipe{"ShallowDiagonal", {740, 680}, {}}),
                         [](const auto& info) { return std::string(info.param.title); });

// Both gestures run 500 pixels straight up, which would be an Up swipe for pointer 0 with the
// default button. The first fails on its pointer id alone and the second on its button alone.
TEST(SwipeManager, IgnoresFingersAndOtherButtons) {
    Scene scene{"SwipeTest"};
    SwipeManager& manager = scene.CreateObject("Swipes").AddComponent<SwipeManager>();
    int seen = 0;
    const auto subscription = manager.OnSwipeDetected().Subscribe([&](Swipe) { ++seen; });
    manager.HandleInput(Event(InputEventKind::PointerDown, {0, 0}, 1));
    manager.HandleInput(Event(InputEventKind::PointerUp, {0, 500}, 1));
    InputEvent right = Event(InputEventKind::PointerDown, {0, 0}, 0);
    right.button = 1;
    manager.HandleInput(right);
    // The same event is reused for the release, so it carries button 1 as well.
    right.kind = InputEventKind::PointerUp;
    right.position = {0, 500};
    manager.HandleInput(right);
    EXPECT_EQ(seen, 0);
}

struct FingerSwipe {
    const char* title;
    // When true, moves report nothing and the release is measured from the touch-down point.
    bool onlyAfterRelease;
    std::vector<Vector2> moves;  // the finger goes down at (100, 100), moves, and lifts at the last point
    std::vector<ESwipeDirection> expected;
};

void PrintTo(const FingerSwipe& c, std::ostream* out) {
    *out << c.title;
}

class SwipeDetectorCases : public ::testing::TestWithParam<FingerSwipe> {};

TEST_P(SwipeDetectorCases, ReportOneSwipePerMinDistanceOfTravel) {
    Scene scene{"SwipeTest"};
    SwipeDetector& detector = scene.CreateObject("Swipes").AddComponent<SwipeDetector>();
    detector.detectSwipeOnlyAfterRelease = GetParam().onlyAfterRelease;
    std::vector<ESwipeDirection> seen;
    detector.OnSwipe = [&](const SwipeData& swipe) { seen.push_back(swipe.Direction); };
    const int finger = 1;
    detector.HandleInput(Event(InputEventKind::PointerDown, {100, 100}, finger));
    for (Vector2 at : GetParam().moves) {
        detector.HandleInput(Event(InputEventKind::PointerMove, at, finger));
    }
    // Lifts where the last move ended, so moves must hold at least one point. Without
    // onlyAfterRelease, a stretch already reported by that move must not be reported again here.
    detector.HandleInput(Event(InputEventKind::PointerUp, GetParam().moves.back(), finger));
    EXPECT_EQ(seen, GetParam().expected);
}

// In LongDragUpReportsEachStretch the finger rises 25, 25 and 10 pixels; the first two are
// reported and the last is too short. In LeftAndDown the second stretch starts at (70, 110), where
// the first was reported, so it is (5, -50) and gives Down. OnlyAfterReleaseMeasuresTheWholeDrag
// sees just (-40, 60) from start to end, where the vertical part is larger, so it gives a single
// Up.
INSTANTIATE_TEST_SUITE_P(
    Drags, SwipeDetectorCases,
    ::testing::Values(FingerSwipe{"ShortDragIsNoSwipe", false, {{110, 115}}, {}},
                      FingerSwipe{"LongDragUpReportsEachStretch",
                                  false,
                                  {{100, 125}, {100, 150}, {100, 160}},
                                  {ESwipeDirection::Up, ESwipeDirection::Up}},
                      FingerSwipe{"TheLargerAxisWins", false, {{130, 75}}, {ESwipeDirection::Right}},
                      FingerSwipe{"LeftAndDown",
                                  false,
                                  {{70, 110}, {75, 60}},
                                  {ESwipeDirection::Left, ESwipeDirection::Down}},
                      FingerSwipe{"OnlyAfterReleaseMeasuresTheWholeDrag",
                                  true,
                                  {{100, 125}, {100, 150}, {60, 160}},
                                  {ESwipeDirection::Up}}),
    [](const auto& info) { return std::string(info.param.title); });

// StartPosition holds the finger's latest point and EndPosition the reference it was measured
// from, so the data runs from the finger back to the reference.
TEST(SwipeDetector, ASwipeRunsFromTheReferenceToTheFinger) {
    Scene scene{"SwipeTest"};
    SwipeDetector& detector = scene.CreateObject("Swipes").AddComponent<SwipeDetector>();
    std::vector<SwipeData> seen;
    detector.OnSwipe = [&](const SwipeData& swipe) { seen.push_back(swipe); };
    detector.HandleInput(Event(InputEventKind::PointerDown, {100, 100}, 1));
    detector.HandleInput(Event(InputEventKind::PointerMove, {100, 130}, 1));
    detector.HandleInput(Event(InputEventKind::PointerMove, {100, 170}, 1));
    // Stops the test here if a swipe is missing, since the lines below index both.
    ASSERT_EQ(seen.size(), 2u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(seen[0].StartPosition, (Vector2{100, 130})) << "the latest position";
    EXPECT_EQ(seen[0].EndPosition, (Vector2{100, 100})) << "the touch-down point";
    EXPECT_EQ(seen[1].EndPosition, (Vector2{100, 130})) << "the end of the previous swipe";
}

}  // namespace
}  // namespace sixages::game
