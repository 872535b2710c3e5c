// SDL's queue takes pushed events without a video driver, so these tests feed SdlInput the events a
// window would produce and read what comes out.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "InputTestSupport.h"
#include "SdlEvents.h"
#include "engine/app/Application.h"
#include "engine/app/SdlInput.h"
#include "engine/render/NullRenderDevice.h"

namespace sixages {
namespace {

// Builds a left-button event unless told otherwise, at a window position counted from the top
// left. The rest stays zero, including `which`, so the event reads as coming from a real mouse; a
// test that wants a touch copy must set `which` itself.
SDL_Event MouseButton(std::uint32_t type, int x, int y, std::uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    return e;
}

// Sets just the absolute position. SDL's own relative motion fields stay zero, so a delta a test
// expects has to come from SdlInput comparing this position with the pointer's last one.
SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not window units as for the mouse.
// `id` is SDL's finger id, which can be any number; SdlInput maps it to a small pointer id.
SDL_Event Finger(std::uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// What SdlInput makes of `pushed` on a drawable of `size` pixels at `dpiScale`.
std::vector<InputEvent> Translate(const std::vector<SDL_Event>& pushed, ScreenSize size = {540, 960},
                                  float dpiScale = 1.0f) {
    const NullRenderDevice device(size, dpiScale);
    SdlInput input(device);
    // SDL's queue is shared by the whole process, so events left over from an earlier test would
    // otherwise be translated along with `pushed`.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Copies each event, because SDL_PushEvent takes a non-const pointer while `pushed` is const.
    // It returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // failure, hence the check for exactly 1.
    for (SDL_Event e : pushed) {
        EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    std::vector<InputEvent> events;
    // A single poll sees all the events together, so the result holds at most one Steer however
    // many keys were pushed. Use TranslateEach to see the steps between.
    input.Poll(events);
    return events;
}

// What SdlInput makes of `pushed`, polled after each event as if each came in a frame of its own.
std::vector<InputEvent> TranslateEach(const std::vector<SDL_Event>& pushed) {
    const NullRenderDevice device({540, 960}, 1.0f);
    SdlInput input(device);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<InputEvent> events;
    for (SDL_Event e : pushed) {
        EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // Poll adds to `events` and does not clear it, so the vector gathers the output of all
        // frames in order. The same SdlInput is used throughout, which is what carries held keys
        // and stick positions from one frame to the next.
        input.Poll(events);
    }
    return events;
}

// `events` without their Steer events, or only those.
std::vector<InputEvent> Steers(const std::vector<InputEvent>& events, bool keep = true) {
    std::vector<InputEvent> kept;
    // Comparing the kind test with `keep` turns the filter round: true keeps the Steer events,
    // false keeps all the others. The order of the kept events does not change.
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [&](const InputEvent& e) { return (e.kind == InputEventKind::Steer) == keep; });
    return kept;
}

// Mouse positions are scaled by the dpi scale and flipped with height - 1 - y: (10, 0) at scale 2
// on 1080x1920 becomes (20, 1919). Finger fractions span the first to the last pixel and ignore
// the dpi scale: 0.5 of 1079 is 539.5, and 1919 - 0.25 * 1919 is 1439.25.
TEST(SdlInput, PositionsBecomeDrawablePixelsCountedFromTheBottomLeft) {
    struct Case {
        SDL_Event event;
        ScreenSize size;
        float dpiScale;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), {540, 960}, 1.0f, {0.0f, 959.0f}},
        {MouseButton(SDL_MOUSEBUTTONDOWN, 539, 959), {540, 960}, 1.0f, {539.0f, 0.0f}},
        {MouseMotion(10, 0), {1080, 1920}, 2.0f, {20.0f, 1919.0f}},
        {Finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f), {540, 960}, 1.0f, {0.0f, 959.0f}},
        {Finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f), {540, 960}, 1.0f, {539.0f, 0.0f}},
        {Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f), {1080, 1920}, 2.0f, {539.5f, 1439.25f}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh SdlInput, so reusing finger id 5 does not carry anything over
        // from the case before.
        const std::vector<InputEvent> events = Translate({c.event}, c.size, c.dpiScale);
        // Stops the test before events[0] is read from an empty vector, and also shows that
        // pointer events bring no Steer with them.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].position, c.expected) << "event type " << c.event.type;
    }
}

// The mouse is pointer 0 and fingers count from 1. Finger 70 becomes 1 and finger 90 becomes 2;
// once 70 is lifted, finger 44 takes over id 1. The events of the three pointers are interleaved
// so that a last position shared between them would give wrong deltas.
TEST(SdlInput, EachPointerKeepsItsOwnDeltaAndLiftedFingersFreeTheirIds) {
    using enum InputEventKind;
    const std::vector<InputEvent> events = Translate({
        MouseButton(SDL_MOUSEBUTTONDOWN, 100, 860),
        Finger(SDL_FINGERDOWN, 70, 0.0f, 1.0f),
        MouseMotion(110, 850),
        Finger(SDL_FINGERDOWN, 90, 1.0f, 0.0f),
        Finger(SDL_FINGERMOTION, 70, 0.5f, 1.0f),
        Finger(SDL_FINGERUP, 70, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 44, 0.0f, 1.0f),
        MouseButton(SDL_MOUSEBUTTONUP, 110, 850, SDL_BUTTON_RIGHT),
    });
    // The mouse goes from y 860 to 850, which is 99 to 109 counted from the bottom, so its delta
    // is (10, 10) despite the finger events between. Finger 70 still reports a delta when it
    // lifts: from (269.5, 0) to (269.5, 479.5). Finger 44 starts with a zero delta, not one
    // measured from where 70 left id 1.
    EXPECT_EQ(events, (std::vector<InputEvent>{
                          Pointer(PointerDown, 0, {100, 99}, {0, 0}),
                          Pointer(PointerDown, 1, {0, 0}, {0, 0}),
                          Pointer(PointerMove, 0, {110, 109}, {10, 10}),
                          Pointer(PointerDown, 2, {539, 959}, {0, 0}),
                          Pointer(PointerMove, 1, {269.5f, 0}, {269.5f, 0}),
                          Pointer(PointerUp, 1, {269.5f, 479.5f}, {0, 479.5f}),
                          Pointer(PointerDown, 1, {0, 0}, {0, 0}),
                          Pointer(PointerUp, 0, {110, 109}, {0, 0}, 1),
                      }));
}

// SDL numbers the buttons left 1, middle 2, right 3, while InputEvent wants left 0, right 1,
// middle 2. Subtracting one would therefore swap the right and middle buttons.
TEST(SdlInput, MouseButtonsCountPrimarySecondaryMiddleAndTouchCopiesAreDropped) {
    SDL_Event fromTouch = MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5);
    // SDL can repeat a touch as a mouse event marked with this id. The finger event already
    // reports that touch, so letting the copy through would count it twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    const std::vector<InputEvent> events = Translate({
        MouseButton(SDL_MOUSEBUTTONDOWN, 0, 959, SDL_BUTTON_LEFT),
        MouseButton(SDL_MOUSEBUTTONDOWN, 0, 959, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONDOWN, 0, 959, SDL_BUTTON_MIDDLE),
        fromTouch,
    });
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[1].button, 1);
    EXPECT_EQ(events[2].button, 2);
}

// A held arrow key repeats its Move, while a held Return does not submit again. Releases and
// unmapped keys or buttons give nothing here.
TEST(SdlInput, KeysAndGamepadButtonsBecomeMoveSubmitAndCancel) {
    using enum InputEventKind;
    struct Case {
        SDL_Event event;
        // Empty when the event must give nothing apart from a possible Steer.
        std::optional<InputEvent> expected;
    };
    const std::vector<Case> cases = {
        {Key(SDLK_LEFT), Navigation(Move, MoveDirection::Left)},
        {Key(SDLK_RIGHT), Navigation(Move, MoveDirection::Right)},
        {Key(SDLK_UP), Navigation(Move, MoveDirection::Up)},
        {Key(SDLK_DOWN), Navigation(Move, MoveDirection::Down)},
        {Key(SDLK_a), Navigation(Move, MoveDirection::Left)},
        {Key(SDLK_d), Navigation(Move, MoveDirection::Right)},
        {Key(SDLK_w), Navigation(Move, MoveDirection::Up)},
        {Key(SDLK_s), Navigation(Move, MoveDirection::Down)},
        {Key(SDLK_RETURN), Navigation(Submit)},
        {Key(SDLK_KP_ENTER), Navigation(Submit)},
        {Key(SDLK_SPACE), Navigation(Submit)},
        {Key(SDLK_ESCAPE), Navigation(Cancel)},
        {Key(SDLK_AC_BACK), Navigation(Cancel)},
        {Key(SDLK_LEFT, true), Navigation(Move, MoveDirection::Left)},
        {Key(SDLK_RETURN, true), std::nullopt},
        {Key(SDLK_ESCAPE, false, SDL_KEYUP), std::nullopt},
        {Key(SDLK_q), std::nullopt},
        {PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Navigation(Move, MoveDirection::Left)},
        {PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Navigation(Move, MoveDirection::Right)},
        {PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP), Navigation(Move, MoveDirection::Up)},
        {PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Navigation(Move, MoveDirection::Down)},
        {PadButton(SDL_CONTROLLER_BUTTON_A), Navigation(Submit)},
        {PadButton(SDL_CONTROLLER_BUTTON_B), Navigation(Cancel)},
        {PadButton(SDL_CONTROLLER_BUTTON_START), Navigation(Cancel)},
        {PadButton(SDL_CONTROLLER_BUTTON_X), std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::vector<InputEvent> expected =
            cases[i].expected ? std::vector<InputEvent>{*cases[i].expected} : std::vector<InputEvent>{};
        // Direction keys and the d-pad also give a Steer in the same poll, so Steers is called
        // with false to leave just the navigation events. Translate makes a new SdlInput for each
        // case, so no key stays held from the one before.
        EXPECT_EQ(Steers(Translate({cases[i].event}), false), expected) << "case " << i;
    }
}

// An axis fires one Move when it passes half of its range, about 16384, and can fire again only
// after falling under a quarter, about 8192. The gap between the two keeps a stick trembling
// around the half mark from giving a row of Moves.
TEST(SdlInput, TheLeftStickMovesOncePerPushAndOnlyAfterComingBackToTheMiddle) {
    using enum InputEventKind;
    const auto x = SDL_CONTROLLER_AXIS_LEFTX;
    const auto y = SDL_CONTROLLER_AXIS_LEFTY;
    // The whole sequence goes through one poll, which shows that the steps are judged event by
    // event and not from the final stick position. The stick ends pushed left and down, so the
    // Steer this leaves at the end has to be filtered out.
    const std::vector<InputEvent> events = Steers(Translate({
        PadAxis(x, 10000),                             // under half: nothing
        PadAxis(x, 20000),                             // pushed right
        PadAxis(x, 32767),                             // still pushed: nothing
        PadAxis(x, 12000),                             // back under half, not yet under a quarter
        PadAxis(x, 20000),                             // so this is still the same push
        PadAxis(x, 0),                                 // re-armed
        PadAxis(x, -20000),                            // pushed left
        PadAxis(y, -32768),                            // the other axis keeps its own state: up
        PadAxis(y, 0), PadAxis(y, 30000),              // down
        PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767),    // the right stick does not navigate
    }), false);
    // Up appears although x is still held at -20000, since each axis is armed by itself. It comes
    // from a negative y because SDL's stick y grows downwards.
    EXPECT_EQ(events, (std::vector<InputEvent>{
                          Navigation(Move, MoveDirection::Right),
                          Navigation(Move, MoveDirection::Left),
                          Navigation(Move, MoveDirection::Up),
                          Navigation(Move, MoveDirection::Down),
                      }));
}

// Runs whole input sequences with a poll after each event and lists the Steer events they give. In
// the arrow and letter case, five events give three Steers: Left gives (-1, 0), adding A and
// letting go of Left change nothing, D cancels A to (0, 0), and releasing A leaves (1, 0).
TEST(SdlInput, HeldKeysPadsAndTheLeftStickSteerUntilReleased) {
    const auto x = SDL_CONTROLLER_AXIS_LEFTX;
    const auto y = SDL_CONTROLLER_AXIS_LEFTY;
    // About 0.7071, the share of each axis in a diagonal of length 1.
    const float diagonal = Vector2{1.0f, 1.0f}.Normalized().x;
    struct Case {
        const char* what;
        std::vector<SDL_Event> pushed;
        // One entry for each change of direction, not for each pushed event: an event that leaves
        // the direction as it was must give no Steer.
        std::vector<Vector2> steered;
    };
    const std::vector<Case> cases = {
        {"a key walks until it is released, repeats change nothing",
         {Key(SDLK_w), Key(SDLK_w, true), Key(SDLK_w, false, SDL_KEYUP)},
         {{0, 1}, {0, 0}}},
        {"two keys at right angles walk the diagonal at full length, not longer",
         {Key(SDLK_d), Key(SDLK_UP), Key(SDLK_d, false, SDL_KEYUP), Key(SDLK_UP, false, SDL_KEYUP)},
         {{1, 0}, {diagonal, diagonal}, {0, 1}, {0, 0}}},
        {"an arrow and its letter are one direction; opposite ones cancel out",
         {Key(SDLK_LEFT), Key(SDLK_a), Key(SDLK_LEFT, false, SDL_KEYUP), Key(SDLK_d), Key(SDLK_a, false, SDL_KEYUP)},
         {{-1, 0}, {0, 0}, {1, 0}}},
        {"keys that do not walk steer nothing",
         {Key(SDLK_RETURN), Key(SDLK_q), Key(SDLK_q, false, SDL_KEYUP)},
         {}},
        {"the d-pad walks like the keys",
         {PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), PadButton(SDL_CONTROLLER_BUTTON_A),
          PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLERBUTTONUP)},
         {{0, -1}, {0, 0}}},
        {"the stick steers by how far it is pushed, up being up, and stops in its middle quarter",
         {PadAxis(x, 6000), PadAxis(x, 16384), PadAxis(y, -32767), PadAxis(x, 0), PadAxis(y, -4000)},
         {{0.5f, 0}, Vector2{0.5f, 1}.Normalized(), {0, 1}, {0, 0}}},
        {"a pushed stick wins over a held key, which walks again once the stick is back",
         {Key(SDLK_w), PadAxis(x, 32767), PadAxis(x, 0)},
         {{0, 1}, {1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<InputEvent> expected;
        for (const Vector2 direction : c.steered) {
            expected.push_back(Steering(direction));
        }
        // TranslateEach is needed here, since a single poll would report just the direction held
        // at the end.
        const std::vector<InputEvent> steers = Steers(TranslateEach(c.pushed));
        // Catches a Steer sent without a change as well as a missing one, and keeps the loop below
        // from indexing past the shorter list.
        ASSERT_EQ(steers.size(), expected.size()) << c.what;
        for (std::size_t i = 0; i < steers.size(); ++i) {
            // Compared with a small tolerance so that rounding in a normalised direction does not
            // fail the test.
            EXPECT_NEAR(steers[i].position.x, expected[i].position.x, 1e-6f) << c.what << ", step " << i;
            EXPECT_NEAR(steers[i].position.y, expected[i].position.y, 1e-6f) << c.what << ", step " << i;
        }
    }
}

TEST(SdlInput, OnePollHandsOutOneSteerWithWhatIsHeldAfterAllItsEvents) {
    const float diagonal = Vector2{1.0f, 1.0f}.Normalized().x;
    const std::vector<InputEvent> together = Translate({Key(SDLK_RIGHT), Key(SDLK_DOWN)});
    EXPECT_EQ(Steers(together), (std::vector<InputEvent>{Steering({diagonal, -diagonal})}));
    // The two keys also give a Move each, and the Steer has to follow them because it is worked
    // out once the whole queue has been read.
    EXPECT_EQ(together.back().kind, InputEventKind::Steer) << "after the steps the keys also give";
    // W is down and up again before the poll ends, so the held direction is zero as it was before,
    // and no change means no Steer.
    EXPECT_TRUE(Steers(Translate({Key(SDLK_w), Key(SDLK_w, false, SDL_KEYUP)})).empty())
        << "a tap within one poll leaves nothing held";
}

TEST(SdlInput, SdlQuitAsksTheApplicationToQuit) {
    // The quit request is static state of Application. It is cleared first so that an earlier
    // request cannot satisfy the check, and again at the end so that later tests do not see this
    // one.
    Application::ResetQuit();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // This call does the polling, so it has to come before the flag is read. Quitting travels
    // through the flag alone and adds no InputEvent.
    EXPECT_TRUE(Translate({quit}).empty());
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ResetQuit();
}

// Six events go in and three Hidden events come out: for the window being hidden, for it being
// minimised and for the app going to the background. Showing, restoring and losing focus give
// nothing.
TEST(SdlInput, AHiddenOrMinimisedWindowOrAnAppSentAwayGivesHidden) {
    // Window events share one SDL type and carry what happened in window.event, whereas going to
    // the background is an event type of its own.
    const auto windowEvent = [](std::uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    InputEvent hidden;
    hidden.kind = InputEventKind::Hidden;
    EXPECT_EQ(Translate({windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_SHOWN),
                         windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
                         windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), background}),
              (std::vector<InputEvent>{hidden, hidden, hidden}));
}

}  // namespace
}  // namespace sixages
