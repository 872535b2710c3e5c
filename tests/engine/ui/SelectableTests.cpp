/*
 * Checks how a selectable control finds its neighbour in a direction, how moves and presses change
 * the selection, and how the control's state tints its graphic. The base fixture lays out named
 * controls on a canvas and keeps them in a map, so a test can change one by name and then ask for
 * the name of what a search finds. The search tests call the control directly, while the selection
 * and tint tests send input events and read the result from the event system or the image. The
 * order in which controls were enabled is shared state too, as it settles ties between equally
 * good neighbours.
 */
#include <map>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace sixages {
namespace {

// Five selectables in a cross with one more out to the right:
//
//              up
//     left   centre   right      farRight
//             down
class Selectable : public UiFixture {
protected:
    // A std::map iterates in key order, so the controls are created as centre, down, farRight,
    // left, right, up, whatever order they are written in here. Each is 80 x 40, which puts the
    // middle of the centre one at (240, 420).
    Selectable() {
        for (const auto& [name, corner] : std::map<std::string, Vector2>{{"centre", {200, 400}},
                                                                         {"up", {200, 600}},
                                                                         {"down", {200, 200}},
                                                                         {"left", {50, 400}},
                                                                         {"right", {350, 400}},
                                                                         {"farRight", {460, 420}}}) {
            Add(name, {corner.x, corner.y, 80, 40});
        }
    }

    // The component's type is written with its namespace because the fixture has the same name and
    // would hide it. A panel brings an image, which gives the control a graphic to tint. Adding a
    // name twice makes the map point to the newer control.
    sixages::Selectable& Add(const std::string& name, Rect rect) {
        auto& selectable = Panel(name, rect).AddComponent<sixages::Selectable>();
        controls_[name] = &selectable;
        return selectable;
    }

    // Looking up with at() makes a mistyped name throw, where operator[] would add a null entry.
    sixages::Selectable& Get(const std::string& name) { return *controls_.at(name); }

    // The name of the selectable `from` finds in `direction`, or "none".
    std::string Find(const std::string& from, MoveDirection direction) {
        const sixages::Selectable& control = Get(from);
        const sixages::Selectable* found = nullptr;
        switch (direction) {
            case MoveDirection::Left:
                found = control.FindSelectableOnLeft();
                break;
            case MoveDirection::Right:
                found = control.FindSelectableOnRight();
                break;
            case MoveDirection::Up:
                found = control.FindSelectableOnUp();
                break;
            // Down is handled here, along with any direction not listed above.
            default:
                found = control.FindSelectableOnDown();
                break;
        }
        return found != nullptr ? found->GetSceneObject().Name() : "none";
    }

    // The navigation is read, changed and set again, so explicit targets given earlier are kept.
    // Leaving out the last argument turns wrap-around off.
    void SetMode(const std::string& name, NavigationMode mode, bool wrap = false) {
        Navigation navigation = Get(name).GetNavigation();
        navigation.mode = mode;
        navigation.wrapAround = wrap;
        Get(name).SetNavigation(navigation);
    }

    // Plain pointers to components that belong to their scene objects; the map does not keep them
    // alive.
    std::map<std::string, sixages::Selectable*> controls_;
};

struct FindCase {
    const char* what;
    const char* from;
    MoveDirection direction;
    const char* expected;
};

// These cases set no navigation mode, so they run on the default one. From "right", the control at
// 460 is found although it sits 20 higher, so a neighbour need not be exactly in line. From "left"
// and "down" nothing lies further out, which gives "none".
class SelectableFind : public Selectable, public ::testing::WithParamInterface<FindCase> {};

TEST_P(SelectableFind, FindsTheGeometricNeighbour) {
    const FindCase& c = GetParam();
    EXPECT_EQ(Find(c.from, c.direction), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Automatic, SelectableFind,
                         ::testing::Values(FindCase{"centre up", "centre", MoveDirection::Up, "up"},
                                           FindCase{"centre down", "centre", MoveDirection::Down, "down"},
                                           FindCase{"centre left", "centre", MoveDirection::Left, "left"},
                                           FindCase{"centre right", "centre", MoveDirection::Right, "right"},
                                           FindCase{"right right", "right", MoveDirection::Right, "farRight"},
                                           FindCase{"up down", "up", MoveDirection::Down, "centre"},
                                           FindCase{"left left", "left", MoveDirection::Left, "none"},
                                           FindCase{"down down", "down", MoveDirection::Down, "none"}),
                         CaseName());

// Explicit mode does not fall back on geometry: the centre has a control to its left, yet the
// search that way finds nothing because only the upward target is set.
TEST_F(Selectable, ExplicitModeGoesToItsTargetsOnly) {
    Navigation navigation;
    navigation.mode = NavigationMode::Explicit;
    navigation.selectOnUp = &Get("farRight");
    Get("centre").SetNavigation(navigation);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "farRight");
    EXPECT_EQ(Find("centre", MoveDirection::Left), "none") << "no target set that way";
}

// The mode works both ways. The centre finds nothing itself, and a search from the left passes
// over it at x 200 and reaches the control at x 350.
TEST_F(Selectable, NoneModeFindsNothingAndIsNeverFound) {
    SetMode("centre", NavigationMode::None);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "none");
    EXPECT_EQ(Find("left", MoveDirection::Right), "right") << "the search passes over the centre";
}

TEST_F(Selectable, AModeWithoutAnAxisFindsNothingAlongIt) {
    SetMode("centre", NavigationMode::Vertical);
    EXPECT_EQ(Find("centre", MoveDirection::Left), "none");
    EXPECT_EQ(Find("centre", MoveDirection::Up), "up");
}

// Wrapping takes the far end, not the nearest control behind: down from y 200 goes to "up" at 600,
// past the centre at 400. It applies only when nothing lies ahead, and Automatic mode ignores the
// flag.
TEST_F(Selectable, WrapAroundGoesToTheFurthestOneBehind) {
    SetMode("down", NavigationMode::Vertical, true);
    SetMode("up", NavigationMode::Vertical, true);
    EXPECT_EQ(Find("down", MoveDirection::Down), "up");
    EXPECT_EQ(Find("up", MoveDirection::Up), "down");
    EXPECT_EQ(Find("down", MoveDirection::Up), "centre") << "something ahead still wins";
    SetMode("down", NavigationMode::Automatic, true);
    EXPECT_EQ(Find("down", MoveDirection::Down), "none") << "wrap-around needs Horizontal or Vertical";
}

// Three separate things rule a candidate out: its own interactable flag, a canvas group that
// forbids use, and being disabled. A skipped candidate does not end the search, as going right
// still reaches "farRight" behind the barred one.
TEST_F(Selectable, SkipsCandidatesThatCannotBeUsed) {
    Get("up").SetInteractable(false);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "none");
    Get("up").SetInteractable(true);
    canvasObject_.Find("right")->AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(Find("centre", MoveDirection::Right), "farRight");
    Get("left").SetEnabled(false);
    EXPECT_EQ(Find("centre", MoveDirection::Left), "none");
}

// The two new controls have their middles at x 140 and 340, each 100 to one side of the centre's
// 240 and equally high, so they score the same.
TEST_F(Selectable, EqualScoresGoToTheEarlierInTheList) {
    Add("a", {100, 800, 80, 40});
    Add("b", {300, 800, 80, 40});
    // The control straight above the centre is nearer than both and would win, so it is taken out
    // first.
    Get("up").SetEnabled(false);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "a");
    Get("a").SetEnabled(false);
    Get("a").SetEnabled(true);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "b") << "re-enabled, a went to the end of the list";
}

// The third move finds no neighbour and leaves the selection on "farRight"; it does not clear it.
TEST_F(Selectable, MovesSelectTheNeighbour) {
    Get("centre").Select();
    Send(Move(MoveDirection::Right));
    EXPECT_EQ(EventSystem::Main().CurrentSelectedGameObject()->Name(), "right");
    Send(Move(MoveDirection::Right));
    Send(Move(MoveDirection::Right));
    EXPECT_EQ(EventSystem::Main().CurrentSelectedGameObject()->Name(), "farRight") << "nothing further on";
}

// Both taps land 10 in from a control's lower-left corner. Pressing a control whose mode is None
// does more than leave it unselected: it also clears the selection the first tap made.
TEST_F(Selectable, PressingSelectsUnlessNavigationIsNone) {
    Tap({210, 410});
    EXPECT_EQ(EventSystem::Main().CurrentSelectedGameObject(), &Get("centre").GetSceneObject());
    SetMode("up", NavigationMode::None);
    Tap({210, 610});
    EXPECT_EQ(EventSystem::Main().CurrentSelectedGameObject(), nullptr);
}

// Each state gets a colour of its own, so a tint tells which state was applied. A fade of zero
// makes the tint change at once, without running frames between an event and its check.
class SelectableTint : public Selectable {
protected:
    SelectableTint() {
        ColorBlock colors;
        colors.normalColor = Color::White();
        colors.highlightedColor = Color::Yellow();
        colors.pressedColor = Color::Red();
        colors.selectedColor = Color::Blue();
        colors.disabledColor = Color::Gray();
        colors.fadeDuration = 0.0f;
        Get("centre").SetColors(colors);
    }

    // Reads the tint the image really has, not the colour set on the control.
    Color Tint() { return canvasObject_.Find("centre")->GetComponent<UiImage>()->Tint(); }
    SelectionState State() { return Get("centre").CurrentSelectionState(); }
};

// The steps build on each other: hover, press and release leave the control both hovered and
// selected, and Selected decides the colour.
TEST_F(SelectableTint, TintsItsGraphicInEachState) {
    Send(PointerMove({210, 410}, {}));
    EXPECT_EQ(State(), SelectionState::Highlighted);
    EXPECT_EQ(Tint(), Color::Yellow());
    Send(PointerDown({210, 410}));
    EXPECT_EQ(State(), SelectionState::Pressed);
    EXPECT_EQ(Tint(), Color::Red());
    Send(PointerUp({210, 410}));
    EXPECT_EQ(State(), SelectionState::Selected) << "selected outranks hovered";
    EXPECT_EQ(Tint(), Color::Blue());
    // This point lies outside all the controls, so the tap takes the pointer off the centre and
    // clears the selection, leaving Normal.
    Tap({10, 10});
    EXPECT_EQ(State(), SelectionState::Normal);
    EXPECT_EQ(Tint(), Color::White());
    Get("centre").SetInteractable(false);
    EXPECT_EQ(State(), SelectionState::Disabled);
    EXPECT_EQ(Tint(), Color::Gray());
}

// The group sits on the canvas above the control. The state is worked out when asked for and
// changes at once, while the tint follows only when the next frame runs.
TEST_F(SelectableTint, ACanvasGroupThatForbidsUseDisablesItByTheNextUpdate) {
    auto& group = canvasObject_.AddComponent<CanvasGroup>();
    Frames(1);
    group.SetInteractable(false);
    EXPECT_EQ(State(), SelectionState::Disabled);
    Frames(1);
    EXPECT_EQ(Tint(), Color::Gray());
}

// With the time scale at 0 only unscaled time advances. Three frames make 0.05 s of the 0.1 s
// fade, hence the halfway value; blue is the channel that tells white from yellow. Four more
// frames pass the end, where the tint is exactly yellow.
TEST_F(SelectableTint, TintsFadeOverTheFadeDurationInUnscaledTime) {
    ColorBlock colors = Get("centre").Colors();
    colors.fadeDuration = 0.1f;
    Get("centre").SetColors(colors);
    Time::SetTimeScale(0.0f);
    Frames(1);
    Send(PointerMove({210, 410}, {}));
    Frames(3);
    EXPECT_NEAR(Tint().b, 0.5f, 0.02f) << "halfway from white to yellow after 0.05 s";
    Frames(4);
    EXPECT_EQ(Tint(), Color::Yellow());
}

}  // namespace
}  // namespace sixages
