// The game's own controls on a portrait canvas, the selection memory of a layer and its window signals,
// driven by the event system's synthetic pointer, move, submit and cancel events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestUi.h"
#include "UiTestSupport.h"
#include "engine/di/SignalBus.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiSelectableMapperManager.h"
#include "game/ui_framework/WindowState.h"

namespace sixages::game::test {
namespace {

// Five buttons in a plus: centre, one above, one below, one left and one right of it.
class CustomControls : public UiFixture {
protected:
    // The middles of neighbouring buttons lie 200 apart: centre at (270, 480), up at (270, 680),
    // down at (270, 280), left at (70, 480), right at (470, 480). The order of creation matters
    // too, since the tests on equal candidates count on up coming before down.
    CustomControls() {
        for (const auto& [name, rect] :
             std::vector<std::pair<std::string, Rect>>{{"centre", {220, 440, 100, 80}},
                                                       {"up", {220, 640, 100, 80}},
                                                       {"down", {220, 240, 100, 80}},
                                                       {"left", {20, 440, 100, 80}},
                                                       {"right", {420, 440, 100, 80}}}) {
            Panel(name, rect).AddComponent<CustomButton>();
        }
    }
    // Subscriptions to process-wide subjects must end with the test.
    ~CustomControls() override { held.Dispose(); }
    CustomButton& Get(const std::string& name) {
        return *canvasObject_.Find(name)->GetComponent<CustomButton>();
    }
    void SetNavigation(const std::string& name, NavigationMode mode, bool wrap = false) {
        // Works on a copy and sets it back whole, so targets such as selectOnUp survive a change
        // of mode.
        Navigation navigation = Get(name).GetNavigation();
        navigation.mode = mode;
        navigation.wrapAround = wrap;
        Get(name).SetNavigation(navigation);
    }
    // The name of what `from` finds that way, or "none".
    std::string Find(const std::string& from, MoveDirection direction) {
        CustomButton& button = Get(from);
        Selectable* found = direction == MoveDirection::Up     ? button.FindSelectableOnUp()
                            : direction == MoveDirection::Down ? button.FindSelectableOnDown()
                            : direction == MoveDirection::Left ? button.FindSelectableOnLeft()
                                                               : button.FindSelectableOnRight();
        return found != nullptr ? found->GetSceneObject().Name() : "none";
    }
    CompositeDisposable held;

    std::string Selected() {
        SceneObject* selected = EventSystem::Main().CurrentSelectedGameObject();
        return selected != nullptr ? selected->Name() : "none";
    }
};

TEST_F(CustomControls, AutomaticDirectionsSearchWhateverTheModeAndExplicitTargetsMustBeUsable) {
    SetNavigation("centre", NavigationMode::None);
    Get("centre").automaticNavigationDirection = Direction::Up;
    EXPECT_EQ(Find("centre", MoveDirection::Up), "up") << "the Up flag searches even in mode None";
    EXPECT_EQ(Find("centre", MoveDirection::Down), "none");

    // With the flags cleared, the navigation mode alone decides. Explicit finds nothing until
    // selectOnUp is set, and nothing again once that target is not interactable.
    Get("centre").automaticNavigationDirection = Direction::None;
    SetNavigation("centre", NavigationMode::Explicit);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "none") << "Explicit without a target";
    Navigation navigation = Get("centre").GetNavigation();
    navigation.selectOnUp = Ref<Selectable>(&Get("up"));
    Get("centre").SetNavigation(navigation);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "up");
    Get("up").SetInteractable(false);
    EXPECT_EQ(Find("centre", MoveDirection::Up), "none") << "a target that cannot be used counts as none";
    Get("centre").automaticNavigationDirection = Direction::Up | Direction::Left;
    EXPECT_EQ(Find("centre", MoveDirection::Left), "left") << "the flag wins over the explicit target";
}

TEST_F(CustomControls, WrapAroundInVerticalModeGoesToTheCandidateFurthestAbove) {
    // Nothing lies below down, so the search wraps round to the other end. Up is 400 above it,
    // while centre, left and right are 200 above, and the furthest wins.
    SetNavigation("down", NavigationMode::Vertical, true);
    EXPECT_EQ(Find("down", MoveDirection::Down), "up");
}

TEST_F(CustomControls, OfTwoEqualCandidatesTheEarlierInTheListWins) {
    Panel("twin", {220, 640, 100, 80}).AddComponent<CustomButton>();  // exactly where "up" is
    EXPECT_EQ(Find("centre", MoveDirection::Up), "up");
}

// From "left" the centre is nearest whatever the direction; controls that cannot take the selection are
// passed over, and of two equally near the later in the list wins.
TEST_F(CustomControls, TheClosestControlIsTheNearestUsableOneAndTheLaterOfTwoEqual) {
    const auto closest = [this](const std::string& from) {
        Selectable* found = Get(from).FindSelectableClosest();
        return found != nullptr ? found->GetSceneObject().Name() : "none";
    };
    // From left, centre is 200 away, up and down about 283 and right 400.
    EXPECT_EQ(closest("left"), "centre");
    EXPECT_EQ(closest("up"), "centre");
    Get("centre").SetInteractable(false);
    // With centre out, up and down tie at about 283. Down was created after up and so wins, the
    // reverse of the rule for a search in one direction.
    EXPECT_EQ(closest("left"), "down") << "up and down are as near: the later in the list";
    SetNavigation("down", NavigationMode::None);
    EXPECT_EQ(closest("left"), "up") << "a control without navigation is passed over";
    Panel("twin", {220, 640, 100, 80}).AddComponent<CustomButton>();  // exactly where "up" is
    EXPECT_EQ(closest("left"), "twin");
    // Down still has mode None and centre is still not interactable, so without these three no
    // candidate is left.
    for (const char* name : {"up", "twin", "right"}) Get(name).SetInteractable(false);
    EXPECT_EQ(closest("left"), "none");
}

TEST_F(CustomControls, PointerEntrySelectsAUsableControlAndAlwaysReportsTheEntry) {
    int enters = 0;
    held.Add(Get("left").onEnter().Subscribe([&](Unit) { ++enters; }));
    // (70, 480) is the middle of left, and (500, 900) lies outside all the buttons: the pointer
    // has to leave before it can enter a second time.
    Send(PointerMove({70, 480}, {}));
    EXPECT_EQ(Selected(), "left");
    EXPECT_EQ(enters, 1);
    Send(PointerMove({500, 900}, {}));
    Get("left").pointerEnterSelecting = false;
    // Clears the selection made by the first entry; otherwise "left" could still be selected and
    // the next check would say nothing about the second entry.
    EventSystem::Main().SetSelectedGameObject(nullptr);
    Send(PointerMove({70, 480}, {}));
    EXPECT_EQ(Selected(), "none") << "selection on entry switched off";
    EXPECT_EQ(enters, 2);
}

TEST_F(CustomControls, ASelectionIsAnnouncedUnlessTheControlsOwnFlagIsOff) {
    std::vector<std::string> announced;
    held.Add(CustomSelectable::OnChangeSelect().Subscribe(
        [&](CustomSelectable* const& s) { announced.push_back(s->GetSceneObject().Name()); }));
    Get("up").Select();
    Get("down").SetInteractable(false);
    BaseEventData data;
    // OnSelect is called directly, so the control gets the event although it is not interactable.
    // It must announce nothing and stay in the Disabled state.
    Get("down").OnSelect(data);
    EXPECT_EQ(announced, std::vector<std::string>{"up"});
    EXPECT_EQ(Get("down").CurrentSelectionState(), SelectionState::Disabled);
}

TEST_F(CustomControls, ArrowsMoveTheSelectionAndSubmitPressesIt) {
    int presses = 0;
    held.Add(Get("right").onClick().Subscribe([&](Unit) { ++presses; }));
    int navigations = 0;
    held.Add(CustomSelectable::OnCallNavigation().Subscribe([&](Unit) { ++navigations; }));
    Get("centre").Select();
    Send(Move(MoveDirection::Right));
    EXPECT_EQ(Selected(), "right");
    Send(Submit());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Get("right").CurrentSelectionState(), SelectionState::Selected);
    // Lets the pressed look and the change of colour run out; right after Submit the tint could
    // still be on its way.
    Frames(30);
    EXPECT_EQ(Get("right").TargetGraphic()->Tint(), CustomSelectable::HighlightColors().selectedColor)
        << "after the brief pressed look, the selected control shows the game's highlight";
    // The arrow move alone counts as navigation: neither Select() nor Submit adds to the count,
    // though both came after the subscription.
    EXPECT_EQ(navigations, 1);
    Get("right").SetInteractable(false);
    Get("right").Press();
    EXPECT_EQ(presses, 1) << "a control that cannot be used is not pressed";
}

TEST_F(CustomControls, ADisabledControlReportsDisableAndEnableOncePerSpell) {
    std::vector<std::string> events;
    held.Add(Get("up").onDisable().Subscribe([&](Unit) { events.push_back("disable"); }));
    held.Add(Get("up").onEnable().Subscribe([&](Unit) { events.push_back("enable"); }));
    Get("up").SetInteractable(false);
    Get("up").SetInteractable(true);
    // Moves onto the middle of up and away again. Entering and leaving an enabled control must not
    // report enable a second time.
    Send(PointerMove({270, 680}, {}));
    Send(PointerMove({500, 900}, {}));
    EXPECT_EQ(events, (std::vector<std::string>{"disable", "enable"}));
}

// A window that is only a name, for the mapper's focus signal.
class NamedWindow final : public IWindow {
public:
    explicit NamedWindow(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void SetState(const UiWindowState&) override {}
    void Back() override {}
    std::vector<IUiElement*> GetUiElements() const override { return {}; }

private:
    std::string _name;
};

// A Local layer's mapper on its own container, with the plus of buttons.
class SelectableMapper : public CustomControls {
protected:
    SelectableMapper() {
        // By now the mapper exists, as members are built before this body runs. The signals of the
        // layer are bound before Initialize, and so before a Focus can fire one.
        UiBindExtensions::BindUiSignals(container, EWindowLayer::Local);
        mapper.Initialize();
    }
    ~SelectableMapper() override { mapper.Dispose(); }
    void Focus(const std::string& window) {
        // The name is set before the signal is fired, so whatever reacts to the signal already
        // finds the new window as the current one.
        windowState->SetCurrentWindowName(window);
        container.GetSignalBus().Fire(SignalFocusWindow{std::make_shared<NamedWindow>(window)},
                                      EWindowLayer::Local);
    }

    Container container;
    std::shared_ptr<WindowState> windowState = std::make_shared<WindowState>();
    // Built from container and windowState, so it has to be declared below them. It shares
    // windowState with Focus, which is how it learns the current window.
    UiSelectableMapperManager mapper{container.Resolve<SignalBus>(), container, windowState,
                                     EWindowLayer::Local};
};

TEST_F(SelectableMapper, FocusSelectsTheRememberedControlOfARegisteredWindow) {
    mapper.Register("Menu", &Get("centre"));
    Focus("Menu");
    EXPECT_EQ(Selected(), "centre");
    // The mapper follows the selection itself: the arrow goes from centre to up, and up replaces
    // the registered default as the remembered control.
    Send(Move(MoveDirection::Up));
    EXPECT_EQ(mapper.Get("Menu"), &Get("up")) << "the move is remembered";
    Focus("Other");
    EXPECT_EQ(Selected(), "up") << "an unregistered window selects nothing and changes nothing";
    Get("down").Select();
    EXPECT_EQ(mapper.Get("Menu"), &Get("up")) << "not filed while an unregistered window is current";
    // Down is selected at this point, so seeing up again shows that Focus restored the remembered
    // control.
    Focus("Menu");
    EXPECT_EQ(Selected(), "up");
}

TEST_F(SelectableMapper, ARememberedControlThatCannotBeUsedGivesWayToTheDefault) {
    mapper.Register("Menu", &Get("centre"));
    Focus("Menu");
    Get("left").Select();
    Get("left").SetInteractable(false);
    // Left became unusable only after it was filed. Selecting right then overwrites it, so the
    // next Focus needs no fallback.
    Get("right").Select();
    Focus("Menu");
    EXPECT_EQ(Selected(), "right") << "still remembered: right was selected last";
    // Now the remembered control itself is unusable, so Focus falls back to centre, the one given
    // to Register, and files it in place of right.
    Get("right").SetInteractable(false);
    Focus("Menu");
    EXPECT_EQ(Selected(), "centre");
    EXPECT_EQ(mapper.Get("Menu"), &Get("centre")) << "the default is now the remembered one";
    DestroyImmediate(Get("centre").GetSceneObject());
    EXPECT_EQ(mapper.Get("Menu"), nullptr) << "a destroyed default reads as none";
}

TEST_F(SelectableMapper, RegistrationErrorsNameTheWindow) {
    mapper.Register("Menu", &Get("centre"));
    EXPECT_THROW(mapper.Register("Menu", &Get("up")), std::invalid_argument);
    // The message is compared as well, which EXPECT_THROW does not do. FAIL is reached only if
    // ChangeCurrent accepts a window that was not registered.
    try {
        mapper.ChangeCurrent("Game", &Get("up"));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The Window(Game) must be registered first");
    }
    mapper.Unregister("Menu");
    // The second call finds nothing to remove and must pass without an error.
    mapper.Unregister("Menu");
    EXPECT_EQ(mapper.Get("Menu"), nullptr);
}

TEST(CancelInput, SendsTheLocalLayerBackButNotPastAMenuThatRefusesIt) {
    SceneUi ui;
    // The event system is shared by the whole process, so what earlier tests left in it is cleared
    // before the windows open.
    EventSystem::Main().Reset();
    SignalExtensions::OpenWindow(ui.Bus(), "Menu", EWindowLayer::Local);
    SignalExtensions::OpenWindow(ui.Bus(), "P1", EWindowLayer::Local);
    const auto names = [&] {
        std::vector<std::string> stack;
        for (const auto& w : ui.GetContainer().Resolve<IWindowsController>()->Windows())
            stack.push_back(w->Name());
        return stack;
    };
    // P1 is a pop-up without a veto and closes. The second Cancel reaches Menu, which is marked
    // INoneBack, and leaves it open.
    EventSystem::Main().Process(Cancel());
    EXPECT_EQ(names(), std::vector<std::string>{"Menu"});
    EventSystem::Main().Process(Cancel());
    EXPECT_EQ(names(), std::vector<std::string>{"Menu"}) << "the menu refuses back";
}

}  // namespace
}  // namespace sixages::game::test
