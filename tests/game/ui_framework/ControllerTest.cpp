/*
 * Checks how UI controllers take on states and how windows pass states, back requests and element
 * queries to their controllers, without any scene. Fake views and controller hooks write to one
 * shared journal, so a test can compare the exact order of calls across several objects. A state
 * is first set, then takes effect through an ordering pass and a processing pass. The first
 * fixture drives these steps by hand on one controller; the second lets a window built by the
 * container run them over several.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/ui_framework/IUiElement.h"
#include "game/ui_framework/IUiView.h"
#include "game/ui_framework/UiControllerBase.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/UiWindowState.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages::game {
namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

class FakeElement final : public IUiElement {
public:
    explicit FakeElement(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    int Id() const override { return 1; }
    void Highlight() override {}
    void Reset() override {}

private:
    std::string _name;
};

// A view without a scene object, writing what it is asked to do to a journal.
class FakeView final : public IUiView {
public:
    FakeView(Journal journal, std::string prefix)
        : _journal(std::move(journal)), _prefix(std::move(prefix)) {}
    bool IsShow() const override { return _shown; }
    void Show() override {
        Write("show");
        _shown = true;
    }
    void Hide() override {
        Write("hide");
        _shown = false;
    }
    // The list is public so that a test can fill it after the container has built the controller
    // that owns this view.
    std::vector<IUiElement*> GetUiElements() const override { return elements; }
    void SetOrder(int index) override { Write("order " + std::to_string(index)); }
    void SetParent(Transform*) override {}
    void Destroy() override {}

    std::vector<IUiElement*> elements;

private:
    void Write(const std::string& what) { _journal->push_back(_prefix + what); }

    Journal _journal;
    std::string _prefix;
    bool _shown = false;
};

// Controller `Tag` of a window; its view and its hooks write to one journal.
template <char Tag>
class Part : public UiControllerBase {
public:
    // The view must receive its copy of the journal before the parameter is moved from. That holds
    // because view is declared ahead of _journal, and members are initialised in declaration
    // order; swapping them would give the view an empty pointer.
    explicit Part(Journal journal) : view(journal, std::string(1, Tag) + " "), _journal(std::move(journal)) {}
    // Mutable because GetView is const yet returns a reference through which the view is changed.
    mutable FakeView view;

protected:
    IUiView& GetView() const override { return view; }
    void OnShow() override { Write("OnShow"); }
    void OnHide() override { Write("OnHide"); }
    void OnHasFocus(bool inFocus) override { Write(inFocus ? "focus" : "unfocus"); }

private:
    void Write(const std::string& what) { _journal->push_back(std::string(1, Tag) + " " + what); }

    Journal _journal;
};

// Only this part implements the back check, and it refuses until a test sets allowBack.
class VetoPart final : public Part<'V'>, public ICheckWindowBack {
public:
    using Part::Part;
    bool HasBack() const override { return allowBack; }
    bool allowBack = false;
};

class ThreePartWindow final : public WindowBase {
public:
    std::string Name() const override { return "Three"; }

protected:
    // The order of these calls fixes each controller's index: A gets 0, B gets 1 and C gets 2, as
    // the ordering entries in the tests show.
    void AddControllers() override {
        AddController<Part<'A'>>();
        AddController<Part<'B'>>();
        AddController<Part<'C'>>();
    }
};

class CheckedWindow final : public WindowBase {
public:
    std::string Name() const override { return "Checked"; }

protected:
    // One controller here has no opinion on going back and the other has, so the window must cope
    // with a mix of both.
    void AddControllers() override {
        AddController<Part<'A'>>();
        AddController<VetoPart>();
    }
};

class EmptyWindow final : public WindowBase {
public:
    std::string Name() const override { return "Empty"; }

protected:
    void AddControllers() override {}
};

class UiControllerStates : public ::testing::Test {
protected:
    // Empties the shared vector in place and returns what it held. Giving the fixture a new vector
    // instead would cut it off from the controllers and views, which keep pointing at the old one.
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }

    Journal journal = std::make_shared<std::vector<std::string>>();
    // Built from the journal, so it has to be declared after it.
    Part<'A'> controller{journal};
};

TEST_F(UiControllerStates, NothingHappensBeforeTheFirstState) {
    controller.ProcessStateOrder();
    controller.ProcessState();
    controller.Back();
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(UiControllerStates, AStateTakesEffectOnlyWhenProcessed) {
    controller.SetState({true, true, 2});
    EXPECT_EQ(Take(), std::vector<std::string>{});
    // IsActive reports the state that has been applied, not the one that was requested, so it
    // stays false until processing.
    EXPECT_FALSE(controller.IsActive());
    controller.ProcessStateOrder();
    controller.ProcessState();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A order 2", "A show", "A OnShow", "A focus"}));
    EXPECT_TRUE(controller.IsActive());
    EXPECT_TRUE(controller.InFocus());
}

TEST_F(UiControllerStates, AnInactiveStateIsNotOrdered) {
    // Index 3 would show up as "A order 3" if inactive states were ordered. Nor is there a hide
    // entry, because the controller starts out hidden and a hide would change nothing.
    controller.SetState({false, false, 3});
    controller.ProcessStateOrder();
    controller.ProcessState();
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "already hidden and unfocused";
}

TEST_F(UiControllerStates, OnlyWhatChangedIsApplied) {
    controller.SetState({true, true, 0});
    // The ordering pass is skipped in this test, so the journal holds only show, hide and focus
    // entries.
    controller.ProcessState();
    Take();
    controller.SetState({true, false, 0});
    controller.ProcessState();
    EXPECT_EQ(Take(), std::vector<std::string>{"A unfocus"});
    controller.SetState({false, false, 0});
    controller.ProcessState();
    // Focus was already lost in the step before, so hiding doesn't report it a second time.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A hide", "A OnHide"}));
}

TEST_F(UiControllerStates, BackWalksDownTheStatesToTheDefault) {
    const UiControllerState first{true, true, 1};
    const UiControllerState second{true, false, 1};
    const UiControllerState third{false, false, 1};
    controller.SetState(first);
    controller.SetState(second);
    controller.SetState(third);
    // With first, second and third stacked, the four calls give second, first, the default state
    // and the default again. Going back with nothing left is harmless and stays at the default.
    for (const auto& expected : {second, first, UiControllerState{}, UiControllerState{}}) {
        controller.Back();
        EXPECT_EQ(controller.CurrentState(), expected);
    }
}

TEST_F(UiControllerStates, ARestoredStateIsKeptForTheNextBack) {
    controller.SetState({true, true, 0});
    controller.SetState({false, false, 0});
    controller.Back();
    controller.SetState({true, false, 0});
    controller.Back();
    // Back drops the hidden state and returns to {true, true, 0}, which stays on the stack beneath
    // the new one. If restoring it had used it up, this second Back would end at the default
    // state.
    EXPECT_EQ(controller.CurrentState(), (UiControllerState{true, true, 0}));
}

class WindowOfParts : public ::testing::Test {
protected:
    void SetUp() override {
        // All parts get the same journal, so their entries interleave in call order. Resolving a
        // part again gives the instance its window uses, which lets the tests inspect or alter it
        // from outside.
        container.Bind<Part<'A'>>().WithArguments(journal);
        container.Bind<Part<'B'>>().WithArguments(journal);
        container.Bind<Part<'C'>>().WithArguments(journal);
        container.Bind<VetoPart>().WithArguments(journal);
        container.Bind<ThreePartWindow>();
        container.Bind<CheckedWindow>();
        container.Bind<EmptyWindow>();
    }
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }

    Journal journal = std::make_shared<std::vector<std::string>>();
    Container container;
};

TEST_F(WindowOfParts, AStateReachesEveryControllerWithItsIndexAndIsOrderedBeforeAnythingIsShown) {
    const auto window = container.Resolve<ThreePartWindow>();
    window->SetState(UiWindowState::IsActiveAndFocus);
    // The window makes two passes: first every controller is ordered, then each in turn is shown
    // and focused. A single pass would put "A show" ahead of "B order 1", so views would appear
    // before the ones after them had their place.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A order 0", "B order 1", "C order 2", "A show", "A OnShow",
                                                "A focus", "B show", "B OnShow", "B focus", "C show",
                                                "C OnShow", "C focus"}));
    EXPECT_EQ(container.Resolve<Part<'C'>>()->CurrentState(), (UiControllerState{true, true, 2}));
}

TEST_F(WindowOfParts, BackSendsEveryControllerBackInOrder) {
    const auto window = container.Resolve<ThreePartWindow>();
    window->SetState(UiWindowState::IsActiveNotFocus);
    Take();
    window->Back();
    // The window had a single state, so going back falls to the default, which is hidden. No
    // unfocus entries appear because that state never had focus.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"A hide", "A OnHide", "B hide", "B OnHide", "C hide", "C OnHide"}));
}

TEST_F(WindowOfParts, AnyControllerCanVetoBack) {
    EXPECT_TRUE(container.Resolve<EmptyWindow>()->HasBack()) << "no controllers";
    const auto checked = container.Resolve<CheckedWindow>();
    EXPECT_FALSE(checked->HasBack());
    // The flag is changed on the part the window already holds, and the next call sees it, so the
    // answer is asked for each time and not stored.
    container.Resolve<VetoPart>()->allowBack = true;
    EXPECT_TRUE(checked->HasBack());
}

TEST_F(WindowOfParts, ElementsComeInControllerOrder) {
    FakeElement a("a"), c1("c1"), c2("c2");
    container.Resolve<Part<'A'>>()->view.elements = {&a};
    container.Resolve<Part<'C'>>()->view.elements = {&c1, &c2};
    // B has no elements and leaves no gap: the result is A's one element followed by C's two, in
    // the order C's view lists them.
    const auto elements = container.Resolve<ThreePartWindow>()->GetUiElements();
    EXPECT_EQ(elements, (std::vector<IUiElement*>{&a, &c1, &c2}));
}

}  // namespace
}  // namespace sixages::game
