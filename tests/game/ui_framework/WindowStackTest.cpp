/*
 * Drives the windows controller through bus signals on a single layer and checks what is left
 * after each run of opens and backs. Four things are compared: the names on the stack, the state
 * of every window, the current window name and the signals recorded by the journal. A table of
 * sequences covers how full windows and pop-ups cover and uncover one another. The single tests
 * then cover refusal to go back, view order, controller hooks, lookup errors, root and reset,
 * nested opens and disposal.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestUi.h"
#include "engine/core/Log.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/ui_framework/WindowState.h"

namespace sixages::game::test {
namespace {

// Opens, backs and the journal have to use the same layer.
constexpr EWindowLayer kLocal = EWindowLayer::Local;

class WindowStack : public ::testing::Test {
protected:
    void Open(const std::string& name) { SignalExtensions::OpenWindow(ui.Bus(), name, kLocal); }
    void Back() { SignalExtensions::BackWindow(ui.Bus(), kLocal); }

    template <class TWindow>
    const TWindow& Window() {
        return *ui.GetContainer().Resolve<TWindow>();
    }

    // The state of every probed window, by name.
    std::map<std::string, std::string> States() {
        std::map<std::string, std::string> states;
        for (const auto& window : ui.GetContainer().ResolveAll<IWindow>()) {
            // The cast is to a reference, so a registered window that is not a ProbedWindow throws
            // std::bad_cast and fails the test instead of being skipped.
            states[window->Name()] = StateOf(dynamic_cast<const ProbedWindow&>(*window));
        }
        return states;
    }

    // Lists the stack from bottom to top: opening F1 and then P1 gives {"F1", "P1"}.
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (const auto& window : ui.GetContainer().Resolve<IWindowsController>()->Windows()) {
            names.push_back(window->Name());
        }
        return names;
    }

    std::string CurrentWindowName() { return ui.GetContainer().Resolve<WindowState>()->CurrentWindowName(); }

    SceneUi ui;
    // Has to follow ui, whose bus it is built on; being declared later, it is also destroyed
    // earlier.
    SignalJournal journal{ui.Bus(), kLocal};
};

// One row of the table: the steps to play and what must hold after the last of them.
struct Sequence {
    // Doubles as the test name suffix, so it must be unique within the suite and contain no spaces
    // or punctuation.
    const char* title;
    std::vector<std::string> steps;             // window names to open, or "back"
    std::map<std::string, std::string> states;  // windows not listed are hidden
    std::vector<std::string> stack;
    std::string current;
    // Signals of earlier steps are dropped; an empty list means that the last step must announce
    // nothing.
    std::vector<std::string> lastStepSignals;
};

// Lets a failure show the title instead of a dump of the object's bytes; GoogleTest finds it
// because it shares the namespace of Sequence.
void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << sequence.title;
}

// Some rows hold rules that are easy to miss. Going back from Menu, or on an empty layer, changes
// nothing and fires nothing. Closing the last window empties the stack but leaves the current name
// at "F1". Opening F1 twice stacks it twice, so one back closes the upper entry, announces "close
// F1" and then activates and focuses the same window again.
class WindowSequences : public WindowStack, public ::testing::WithParamInterface<Sequence> {};

TEST_P(WindowSequences, LeaveEachWindowInItsState) {
    const Sequence& sequence = GetParam();
    for (const auto& step : sequence.steps) {
        // Emptied before each step, so that for F1, F2, back only "close F2", "active F1" and
        // "focus F1" are left to compare.
        journal.Take();
        step == "back" ? Back() : Open(step);
    }
    std::map<std::string, std::string> expected;
    // Starts from every window in the container, so one that is wrongly left visible fails the row
    // even though the row does not mention it.
    for (const auto& [name, state] : States()) {
        expected[name] = sequence.states.contains(name) ? sequence.states.at(name) : "hidden";
    }
    EXPECT_EQ(States(), expected);
    EXPECT_EQ(StackNames(), sequence.stack);
    EXPECT_EQ(CurrentWindowName(), sequence.current);
    EXPECT_EQ(journal.Take(), sequence.lastStepSignals);
}

// Activation is announced before focus, both on opening a window and on coming back to it.
const std::vector<std::string> kActiveF1 = {"active F1", "focus F1"};
const std::vector<std::string> kActiveP1 = {"active P1", "focus P1"};

// The rows show what covering does. A full window hides F1, P1 and PH beneath it, but FH stays
// shown. A pop-up leaves the full window below it shown without focus; it hides P1 but not PH.
// Going back restores the earlier picture and not just the top window: after F1, P1, F2, back, F1
// is shown again and P1 has focus. Only the window that ends on top is announced, so F1
// reappearing there fires no signal.
INSTANTIATE_TEST_SUITE_P(
    Typical, WindowSequences,
    ::testing::Values(
        Sequence{"FirstOpen", {"F1"}, {{"F1", "focused"}}, {"F1"}, "F1", kActiveF1},
        Sequence{
            "FullOverFull", {"F1", "F2"}, {{"F2", "focused"}}, {"F1", "F2"}, "F2", {"active F2", "focus F2"}},
        Sequence{"FullOverFullBack",
                 {"F1", "F2", "back"},
                 {{"F1", "focused"}},
                 {"F1"},
                 "F1",
                 {"close F2", "active F1", "focus F1"}},
        Sequence{"FullOverNoneHidden",
                 {"FH", "F2"},
                 {{"FH", "shown"}, {"F2", "focused"}},
                 {"FH", "F2"},
                 "F2",
                 {"active F2", "focus F2"}},
        Sequence{"FullOverNoneHiddenBack",
                 {"FH", "F2", "back"},
                 {{"FH", "focused"}},
                 {"FH"},
                 "FH",
                 {"close F2", "active FH", "focus FH"}},
        Sequence{"PopUpOverFull",
                 {"F1", "P1"},
                 {{"F1", "shown"}, {"P1", "focused"}},
                 {"F1", "P1"},
                 "P1",
                 kActiveP1},
        Sequence{"PopUpOverFullBack",
                 {"F1", "P1", "back"},
                 {{"F1", "focused"}},
                 {"F1"},
                 "F1",
                 {"close P1", "active F1", "focus F1"}},
        Sequence{"PopUpOverPopUp",
                 {"F1", "P1", "P2"},
                 {{"F1", "shown"}, {"P2", "focused"}},
                 {"F1", "P1", "P2"},
                 "P2",
                 {"active P2", "focus P2"}},
        Sequence{"PopUpOverPopUpBack",
                 {"F1", "P1", "P2", "back"},
                 {{"F1", "shown"}, {"P1", "focused"}},
                 {"F1", "P1"},
                 "P1",
                 {"close P2", "active P1", "focus P1"}},
        Sequence{"PopUpOverNoneHiddenPopUp",
                 {"F1", "PH", "P2"},
                 {{"F1", "shown"}, {"PH", "shown"}, {"P2", "focused"}},
                 {"F1", "PH", "P2"},
                 "P2",
                 {"active P2", "focus P2"}},
        Sequence{"PopUpOverNoneHiddenPopUpBack",
                 {"F1", "PH", "P2", "back"},
                 {{"F1", "shown"}, {"PH", "focused"}},
                 {"F1", "PH"},
                 "PH",
                 {"close P2", "active PH", "focus PH"}},
        Sequence{"FullOverPopUp",
                 {"F1", "P1", "F2"},
                 {{"F2", "focused"}},
                 {"F1", "P1", "F2"},
                 "F2",
                 {"active F2", "focus F2"}},
        Sequence{"FullOverPopUpBack",
                 {"F1", "P1", "F2", "back"},
                 {{"F1", "shown"}, {"P1", "focused"}},
                 {"F1", "P1"},
                 "P1",
                 {"close F2", "active P1", "focus P1"}},
        Sequence{"FullOverTwoVisiblePopUps",
                 {"F1", "PH", "P1", "F2"},
                 {{"F2", "focused"}},
                 {"F1", "PH", "P1", "F2"},
                 "F2",
                 {"active F2", "focus F2"}},
        Sequence{"FullOverTwoVisiblePopUpsBack",
                 {"F1", "PH", "P1", "F2", "back"},
                 {{"F1", "shown"}, {"PH", "shown"}, {"P1", "focused"}},
                 {"F1", "PH", "P1"},
                 "P1",
                 {"close F2", "active P1", "focus P1"}},
        Sequence{"BackOnNoneBack", {"Menu", "back"}, {{"Menu", "focused"}}, {"Menu"}, "Menu", {}},
        Sequence{"BackOnEmptyLayer", {"back"}, {}, {}, "", {}},
        Sequence{"LastWindowBack", {"F1", "back"}, {}, {}, "F1", {"close F1"}},
        Sequence{"FullOpenedTwiceBack",
                 {"F1", "F1", "back"},
                 {{"F1", "focused"}},
                 {"F1"},
                 "F1",
                 {"close F1", "active F1", "focus F1"}},
        Sequence{"PopUpOpenedTwiceBack",
                 {"F1", "P1", "P1", "back"},
                 {{"F1", "shown"}, {"P1", "focused"}},
                 {"F1", "P1"},
                 "P1",
                 {"close P1", "active P1", "focus P1"}},
        Sequence{"LonePopUpOpenedTwiceBack",
                 {"P1", "P1", "back"},
                 {{"P1", "focused"}},
                 {"P1"},
                 "P1",
                 {"close P1", "active P1", "focus P1"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(WindowStack, FirstOpenTouchesNoOtherWindowAndAnnouncesActiveThenFocus) {
    Open("F1");
    EXPECT_EQ(journal.Take(), kActiveF1);
    EXPECT_EQ(CurrentWindowName(), "F1");
    // The three values are shown, focused and view order.
    EXPECT_EQ(Window<F1>().First().CurrentState(), (UiControllerState{true, true, 0}));
    for (const auto& window : ui.GetContainer().ResolveAll<IWindow>()) {
        if (window->Name() != "F1") {
            // An unset state is stricter than a hidden one: a controller that was used and sent
            // back holds a default state, as the Layered test below expects, while these were not
            // touched at all.
            EXPECT_FALSE(dynamic_cast<const ProbedWindow&>(*window).First().CurrentState()) << window->Name();
        }
    }
}

TEST_F(WindowStack, OpenFiresNothingButTheNewWindowsActivation) {
    Open("F1");
    // Drops the signals of the first open, so the next Take holds those of P1 alone.
    journal.Take();
    Open("P1");
    EXPECT_EQ(journal.Take(), kActiveP1) << "covering F1 announces nothing about it";
}

TEST_F(WindowStack, AVetoingControllerKeepsItsPopUpOpenUntilItAllowsBack) {
    Open("F1");
    Open("Veto");
    journal.Take();
    // Refused while allowBack is false: the stack and the focus stay as they were, and no "close"
    // is announced.
    Back();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"F1", "Veto"}));
    EXPECT_EQ(journal.Take(), std::vector<std::string>{});
    EXPECT_EQ(States()["Veto"], "focused");

    // The flag is changed on the resolved controller, so this works only if the container hands
    // out the same instance that the window asks.
    ui.GetContainer().Resolve<VetoController>()->allowBack = true;
    Back();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"F1"});
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"close Veto", "active F1", "focus F1"}));
}

TEST_F(WindowStack, ControllersOrderTheirViewsFirstOnTop) {
    Open("F1");
    Open("Layered");
    const Transform& canvas = ui.canvas.GetTransform();
    // A later sibling lies on top, so the first controller's view takes the last index and the
    // next two take the places just before it. The index is read after both opens, when the views
    // have their final order.
    const int last = canvas.ChildCount() - 1;
    const auto viewAt = [&](int index) { return &canvas.GetChild(index).GetSceneObject(); };
    auto& container = ui.GetContainer();
    EXPECT_EQ(viewAt(last), &container.Resolve<TestView<9>>()->GetSceneObject()) << "A";
    EXPECT_EQ(viewAt(last - 1), &container.Resolve<TestView<10>>()->GetSceneObject()) << "B";
    EXPECT_EQ(viewAt(last - 2), &container.Resolve<TestView<11>>()->GetSceneObject()) << "C";
}

TEST_F(WindowStack, AControllerSentBackFromItsOnlyStateFallsBackToTheDefault) {
    Open("F1");
    Open("Layered");
    const auto third = ui.GetContainer().Resolve<TestController<11>>();
    // Order 2 because it is the third controller of the window, counted from 0. It is asserted so
    // that the fall back to 0 below is a real change.
    ASSERT_EQ(third->CurrentState(), (UiControllerState{true, true, 2}));
    Back();
    // Layered is the only window opened here that gave this controller a state, so going back
    // leaves no earlier one to restore.
    EXPECT_EQ(third->CurrentState(), UiControllerState{}) << "hidden, unfocused, order 0";
    EXPECT_FALSE(third->IsActive());
    EXPECT_FALSE(third->InFocus());
    EXPECT_FALSE(third->GetTestView().IsShow());
    EXPECT_FALSE(third->GetTestView().GetSceneObject().ActiveSelf());
}

TEST_F(WindowStack, ControllerHooksFollowEachChangeOnce) {
    Open("F1");
    Open("P1");
    Back();
    const auto f1 = ui.GetContainer().Resolve<TestController<1>>();
    const auto p1 = ui.GetContainer().Resolve<TestController<3>>();
    // F1 stays shown beneath the pop-up, so it only loses focus and regains it; a "hide" or a
    // second "show" here would mean that it had been switched off in between.
    EXPECT_EQ(f1->hooks, (std::vector<std::string>{"show", "focus", "unfocus", "focus"}));
    // On closing, hide comes before unfocus.
    EXPECT_EQ(p1->hooks, (std::vector<std::string>{"show", "focus", "hide", "unfocus"}));
    EXPECT_EQ(p1->GetTestView().shows, 1);
    EXPECT_EQ(p1->GetTestView().hides, 1);
}

// The class may be given as a template argument or as a run-time type; both reach the same stack,
// in call order.
TEST_F(WindowStack, OpensByClassAsWellAsByName) {
    SignalExtensions::OpenWindow<F2>(ui.Bus(), kLocal);
    SignalExtensions::OpenWindow(ui.Bus(), typeid(P1), kLocal);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"F2", "P1"}));
}

TEST_F(WindowStack, AClassWithoutAWindowIsAnError) {
    // Caught by hand because the message is compared too. The exception passes through the bus to
    // the caller, so the signal is handled before OpenWindow returns.
    try {
        SignalExtensions::OpenWindow(ui.Bus(), typeid(Black), kLocal);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        // The message holds the full type behind the alias Black, so changing that alias or its
        // template arguments changes this text.
        EXPECT_EQ(std::string(error.what()),
                  "[WindowsController] No window of type sixages::game::test::TestWindow<12, "
                  "sixages::game::IPopUp> to open");
    }
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(WindowStack, ANameWithoutAWindowIsLoggedAndIgnored) {
    Open("F1");
    journal.Take();
    // Must exist before the open in order to catch its message. An unknown name is only logged,
    // whereas an unknown class throws.
    const LogCapture log;
    Open("Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[WindowsController] No window called \"Nowhere\" to open"));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"F1"});
    EXPECT_EQ(journal.Take(), std::vector<std::string>{});
}

TEST_F(WindowStack, OpenRootGoesBackToTheBottomWindow) {
    for (const char* name : {"F1", "P1", "F2", "P2"}) {
        Open(name);
    }
    // Three windows close and the bottom one stays. P1 ends hidden even though it is uncovered for
    // a moment when F2 closes.
    ui.Bus().Fire(SignalOpenRootWindow{}, kLocal);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"F1"});
    EXPECT_EQ(States()["F1"], "focused");
    EXPECT_EQ(States()["P1"], "hidden");
}

TEST_F(WindowStack, OpenRootStopsAtAWindowThatRefusesBack) {
    for (const char* name : {"F1", "Veto", "P2"}) {
        Open(name);
    }
    // P2 closes, then Veto refuses and the unwinding ends there, so F1 is not reached and Veto
    // takes the focus.
    ui.Bus().Fire(SignalOpenRootWindow{}, kLocal);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"F1", "Veto"}));
    EXPECT_EQ(States()["Veto"], "focused");
}

TEST_F(WindowStack, ResetEmptiesTheLayerDownToAWindowThatRefusesBack) {
    const auto controller = ui.GetContainer().Resolve<IWindowsController>();
    for (const char* name : {"F1", "P1", "F2"}) {
        Open(name);
    }
    // Goes one step further than opening the root: the bottom window is closed as well.
    controller->Reset();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(States()["F1"], "hidden");

    // Menu refuses to go back, so the second reset closes F2 only. The stack was empty before
    // this, so nothing from the first half can remain in the result.
    Open("Menu");
    Open("F2");
    controller->Reset();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Menu"});
}

TEST_F(WindowStack, ANestedOpenFromAFocusHandlerRunsBeforeTheOuterOpenReturns) {
    auto subscription = ui.Bus().Subscribe<SignalFocusWindow>(
        [&](const SignalFocusWindow& signal) {
            // Opening P1 fires a focus signal that reaches this same handler; without the name
            // check each open would start another and the nesting would not end.
            if (signal.Window->Name() == "F1") {
                Open("P1");
            }
        },
        kLocal);
    Open("F1");
    // The inner open is stacked above F1 although the outer call had not returned yet, and the
    // outer one does not take the focus back afterwards.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"F1", "P1"}));
    EXPECT_EQ(States()["F1"], "shown");
    EXPECT_EQ(States()["P1"], "focused");
}

TEST_F(WindowStack, NothingOpensOnceTheContextIsDisposed) {
    // The container can still resolve the controller after this, which is how the empty stack is
    // observed.
    ui.context.Dispose();
    Open("F1");
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(WindowStack, ElementsOfAWindowComeInControllerOrderFromShownObjectsOnly) {
    const auto& layered = Window<LayeredWindow>();
    EXPECT_TRUE(layered.GetUiElements().empty()) << "views start hidden";
    Open("Layered");
    std::vector<std::string> names;
    // The names must come in controller order, which is the reverse of the order of the views on
    // the canvas, where the first controller's view is the last child.
    for (IUiElement* element : layered.GetUiElements()) {
        names.push_back(element->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a1", "b1"})) << "a2 is inactive";
}

}  // namespace
}  // namespace sixages::game::test
