// The touch pipeline from the touch surface's controller to the player: pointer entities made as the
// controller makes them, then one run of the remapping and moving systems and the one-frame removals per
// frame, as in the game's run order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActorsTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/SystemGroup.h"
#include "engine/scene/Transform.h"
#include "game/actors/PlayerMovingSystems.h"
#include "game/actors/RemapPointerSystem.h"
#include "game/actors/TouchpadViewController.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/world/config/GameConfig.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// One step covers kSpeed * kFrame, 2 / 60 or about 0.033 units, so four steps come to about 0.133.
constexpr float kSpeed = 2.0f;
// The knob is drawn this far from the ring whatever the length of the drag: 3 pixels and 50 pixels
// both put it 20 away. Only a finger back on the down point puts it on the ring.
constexpr float kDeviation = 20.0f;
constexpr Vector2 kDown{100.0f, 100.0f};

struct Pointer {
    enum Kind { Down, Drag, Up } kind;
    Vector2 position;
};

// The pointer events that reach the touch surface before one run, and the stage during it.
struct Frame {
    // All of these are delivered before the frame's single run, so a press, a drag and a lift can
    // fall into one frame. An empty list is a frame in which the finger does nothing new.
    std::vector<Pointer> pointers;
    EGameStage stage = EGameStage::Play;
};

Pointer Down(Vector2 at = kDown) {
    return {Pointer::Down, at};
}
// Offsets count from kDown even when the press was elsewhere: after a press at (100, 180),
// Drag({50, 80}) lands at (150, 180), which is 50 to the right of that press.
Pointer Drag(Vector2 offset) {
    return {Pointer::Drag, kDown + offset};
}
Pointer Up(Vector2 offset = {}) {
    return {Pointer::Up, kDown + offset};
}

// Joins the pieces of the pipeline and records what comes out at both ends: the joystick vector
// collects the signals the bus delivers, and the player's transform and animator show the
// movement. World, player and finger keep their state between calls to Play, so a test can run in
// stages.
class PlayerMovement : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterActorsTestTypes(); }

    void SetUp() override {
        Time::Reset();
        config->uiConfig.stickDeviation = kDeviation;
        config->playerConfig.movingSpeed = kSpeed;
        // The signal is declared before anything subscribes to it or fires it.
        bus.Declare<SignalJoystick>();
        signals = bus.Subscribe<SignalJoystick>([this](const SignalJoystick& s) { joystick.push_back(s); });
        // Play rewrites the stage on this entity before each run.
        world->NewEntity().Get<GameStageComponent>().Value = EGameStage::Play;
        touchpad.SetActive(true);
        // Remapping comes first so that the moving systems act on a drag in the run it arrives in:
        // a press in one frame and a drag in the next already give one step.
        group.Add(std::make_shared<RemapPointerSystem>(busPtr, config))
            .Add(std::make_shared<PlayerMovingSystem>(config))
            .Add(std::make_shared<PlayerMovingStopSystem>());
        // The removals go in after the systems, since input removed any earlier would never be
        // read.
        EcsExtensions::DeclareOneFrameEvents(group);
        group.Init();
    }

    void Play(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames) {
            EcsExtensions::GetGameStage(*world).Get<GameStageComponent>().Value = frame.stage;
            for (const Pointer& pointer : frame.pointers) {
                Touch(pointer);
            }
            // Sets the length of the step the moving system takes in the run that follows.
            Time::BeginFrame(kFrame);
            group.Run();
            // A failed ASSERT only leaves Play: the remaining frames are skipped, but the calling
            // test carries on.
            ASSERT_EQ(world->GetEntitiesCount(), entities) << "no input entity outlives its run";
        }
    }

    void Touch(const Pointer& pointer) {
        // The delta is measured from the previous event of any kind, also across calls to Play. A
        // press at (100, 100) followed by Drag({50, 0}) gives (50, 0), and repeating that drag
        // gives (0, 0).
        const PointerEventData event = PointerAt(pointer.position, pointer.position - lastPointer);
        lastPointer = pointer.position;
        switch (pointer.kind) {
            case Pointer::Down:
                touchpad.OnPointerDownAction(event);
                break;
            case Pointer::Drag:
                touchpad.OnDragAction(event);
                break;
            case Pointer::Up:
                touchpad.OnPointerUpAction(event);
                break;
        }
    }

    Vector3 PlayerPosition() const { return player.GetTransform().Position(); }
    bool Moving() const { return player.Animator().GetBool(PlayerView::Move); }
    // Searches all signals collected since the last clear, so a joystick that was shown and hidden
    // again within one run still counts.
    bool EverShown() const {
        for (const SignalJoystick& s : joystick) {
            if (s.Pressed)
                return true;
        }
        return false;
    }

    Scene scene{"PlayerMovementTest"};
    std::shared_ptr<World> world = std::make_shared<World>();
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    std::shared_ptr<SignalBus> busPtr = std::make_shared<SignalBus>();
    // Shorthand for the shared bus, which has to be declared first; the systems take the shared
    // pointer.
    SignalBus& bus = *busPtr;
    DisposablePtr signals;
    std::vector<SignalJoystick> joystick;
    PlayerView& player = MakeLinkedPlayer(scene, *world);
    TouchpadViewController touchpad{world};
    SystemGroup group{*world};
    // The initialiser runs after the player's, so the player's entity is already counted. A test
    // that removes that entity has to take the count again.
    std::int32_t entities = world->GetEntitiesCount() + 1;  // with the stage entity made in SetUp
    Vector2 lastPointer;
};

struct TouchCase {
    const char* title;
    std::vector<Frame> frames;
    // Frames in which the player took a step, and where to.
    int steps;
    // Of unit length, or zero when no step is taken.
    Vector3 direction;
    // The animator's state after the last frame, which can be false although steps were taken, as
    // when the finger lifts after a walk.
    bool moving;
    // The joystick's last signal; its positions count only when it is pressed.
    bool shownAtEnd;
    Vector2 knob;
    Vector2 ring;
    bool everShown;
};

void PrintTo(const TouchCase& c, std::ostream* out) {
    *out << c.title;
}

class TouchCases : public PlayerMovement, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchCases, WalkThePlayerAndDrawTheJoystick) {
    const TouchCase& c = GetParam();
    Play(c.frames);
    // The player starts at the origin, so the distance walked is also its position: four steps
    // forward end at about (0, 0, 0.133).
    const Vector3 expected = c.direction * (kSpeed * kFrame * static_cast<float>(c.steps));
    EXPECT_TRUE(Vector3::Approximately(PlayerPosition(), expected, 1e-4f))
        << PlayerPosition().x << ", " << PlayerPosition().z;
    // Without a step the direction is zero and there is no facing to compare.
    if (c.steps > 0) {
        EXPECT_TRUE(Vector3::Approximately(player.MeshTransform().Forward(), c.direction, 1e-4f))
            << "the model faces the way it walks";
    }
    EXPECT_EQ(Moving(), c.moving);
    EXPECT_EQ(EverShown(), c.everShown);
    // Guards the call to back below, and requires a signal even from a tap that never shows the
    // joystick.
    ASSERT_FALSE(joystick.empty());
    const SignalJoystick& last = joystick.back();
    EXPECT_EQ(last.Pressed, c.shownAtEnd);
    if (last.Pressed) {
        EXPECT_TRUE(Vector2::Approximately(last.ButtonPosition, c.knob))
            << last.ButtonPosition.x << ", " << last.ButtonPosition.y;
        // Compared exactly, because the ring is the down point itself, while the knob comes from a
        // normalised direction and is compared with a tolerance.
        EXPECT_EQ(last.BackgroundPosition, c.ring);
    } else {
        EXPECT_EQ(last.ButtonPosition, Vector2::Zero());
        EXPECT_EQ(last.BackgroundPosition, Vector2::Zero());
    }
}

// Screen x walks along the world's x and screen y along its z, so a drag of (-30, -30) heads for
// (-1, 0, -1), normalised.
const Vector3 kRight = Vector3::Right();
const Vector3 kForward = Vector3::Forward();

// Each inner brace is one frame, and an empty one is a frame without events. Steps are counted
// from the frame of the first drag: holding still has five frames, the press takes none, which
// leaves four. The frame in which the finger lifts takes no step, so lifting after one drag leaves
// one step out of four frames. A drag back to the down point has no direction of its own, so the
// old one goes on while the knob returns to the ring.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchCases,
    ::testing::Values(
        TouchCase{
            "TapMovesNothingAndShowsNoJoystick", {{{Down()}}, {{Up()}}}, 0, {}, false, false, {}, {}, false},
        TouchCase{"ShortDragShowsTheKnobAtStickDeviationAndWalksAtFullSpeed",
                  {{{Down()}}, {{Drag({3, 0})}}},
                  1,
                  kRight,
                  true,
                  true,
                  kDown + Vector2{kDeviation, 0},
                  kDown,
                  true},
        TouchCase{"HoldingStillKeepsWalking",
                  {{{Down()}}, {{Drag({0, 50})}}, {}, {}, {}},
                  4,
                  kForward,
                  true,
                  true,
                  kDown + Vector2{0, kDeviation},
                  kDown,
                  true},
        TouchCase{"ReturningToTheDownPointKeepsTheDirection",
                  {{{Down()}}, {{Drag({50, 0})}}, {{Drag({0, 0})}}, {}},
                  3,
                  kRight,
                  true,
                  true,
                  kDown,
                  kDown,
                  true},
        TouchCase{"OnlyTheFirstDragOfAFrameCounts",
                  {{{Down()}}, {{Drag({0, 50}), Drag({50, 0})}}},
                  1,
                  kForward,
                  true,
                  true,
                  kDown + Vector2{0, kDeviation},
                  kDown,
                  true},
        TouchCase{"ADiagonalDragWalksDiagonallyAtFullSpeed",
                  {{{Down()}}, {{Drag({-30, -30})}}},
                  1,
                  Vector3{-1, 0, -1}.Normalized(),
                  true,
                  true,
                  kDown + Vector2{-1, -1}.Normalized() * kDeviation,
                  kDown,
                  true},
        TouchCase{"LiftingStopsWalkingAndHidesTheJoystick",
                  {{{Down()}}, {{Drag({50, 0})}}, {{Up({50, 0})}}, {}},
                  1,
                  kRight,
                  false,
                  false,
                  {},
                  {},
                  true},
        TouchCase{"ADownDragAndUpInOneFrameShowThenHideAndWalkNot",
                  {{{Down(), Drag({50, 0}), Up({50, 0})}}},
                  0,
                  {},
                  false,
                  false,
                  {},
                  {},
                  true},
        TouchCase{"ANewPressMeasuresFromItsOwnPoint",
                  {{{Down()}},
                   {{Drag({50, 0})}},
                   {{Up({50, 0})}},
                   {{Down(kDown + Vector2{0, 80})}},
                   {{Drag({50, 80})}}},
                  2,
                  kRight,
                  true,
                  true,
                  kDown + Vector2{kDeviation, 80},
                  kDown + Vector2{0, 80},
                  true}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(PlayerMovement, TheStopStageHidesTheJoystickHaltsThePlayerAndForgetsItsDirection) {
    Play({{{Down()}}, {{Drag({50, 0})}}});
    const Vector3 walked = PlayerPosition();
    // Without a first step the later comparisons with walked would prove nothing.
    ASSERT_GT(walked.x, 0.0f);
    // Leaves only the signals of the stopped runs to be counted below.
    joystick.clear();

    Play({{{}, EGameStage::Stop}, {{Drag({0, 50})}, EGameStage::Stop}});
    EXPECT_EQ(PlayerPosition(), walked) << "no step while stopped, drags or not";
    EXPECT_FALSE(Moving());
    ASSERT_EQ(joystick.size(), 2u) << "one hidden joystick per stopped run";
    for (const SignalJoystick& s : joystick) {
        EXPECT_FALSE(s.Pressed);
        EXPECT_EQ(s.ButtonPosition, Vector2::Zero());
        EXPECT_EQ(s.BackgroundPosition, Vector2::Zero());
    }

    // The finger is still down, and in plain play such quiet frames would keep the player walking.
    // Standing still shows that the stop dropped the direction.
    Play({{}, {}});
    EXPECT_EQ(PlayerPosition(), walked) << "back in play, the player stands until the next drag";

    // The finger was already at this point during the stop, so the event's delta is zero. The walk
    // therefore comes from the offset to the down point and not from the delta.
    Play({{{Drag({0, 50})}}});
    EXPECT_GT(PlayerPosition().z, walked.z) << "the finger never lifted, so the next drag walks on";
}

TEST_F(PlayerMovement, WithoutAPlayerTheInputIsStillConsumed) {
    world->GetFilter<Inc<PlayerComponent>>().GetEntity(0).Destroy();
    // Play compares against this count after each run, so it must no longer include the player.
    entities = world->GetEntitiesCount();
    Play({{{Down()}}, {{Drag({50, 0})}}, {}, {{Up()}}});
    // Only the entity is gone; the view's object is still in the scene, so its position can be
    // read and must not have changed.
    EXPECT_EQ(PlayerPosition(), Vector3::Zero());
    EXPECT_TRUE(EverShown()) << "the joystick does not need a player";
}

}  // namespace
}  // namespace sixages::game
