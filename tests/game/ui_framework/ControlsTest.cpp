// Toggles and their groups, the filtering raycaster, the control observables and the element mapper.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestUi.h"
#include "UiTestSupport.h"
#include "engine/di/SignalBus.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomGraphicRaycaster.h"
#include "game/ui_framework/CustomToggle.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"
#include "game/ui_framework/UiMapperManager.h"
#include "game/ui_framework/UiModels.h"

namespace sixages::game::test {
namespace {

class Toggles : public UiFixture {
protected:
    Toggles() {
        for (int i = 0; i < 3; ++i) {
            // The toggles stand side by side, 100 wide and 120 apart, starting at x 20, 140 and
            // 260. The tap at x 270 therefore lands on t2 and the one at 150 on t1.
            CustomToggle& toggle = Panel("t" + std::to_string(i), {20.0f + 120.0f * i, 100, 100, 80})
                                       .AddComponent<CustomToggle>();
            toggle.SetGroup(&group);
            // The index is captured by value, since the loop variable is gone when the callback
            // runs. A log entry is the toggle's name with + for on or - for off.
            subscriptions.push_back(toggle.onValueChanged().Subscribe(
                [this, i](const bool& on) { log.push_back("t" + std::to_string(i) + (on ? "+" : "-")); }));
            toggles.push_back(&toggle);
        }
    }
    ~Toggles() override {
        // The callbacks write to this fixture's log, so they are cut off before the log is
        // destroyed and before the base fixture takes the toggles down.
        for (const auto& s : subscriptions) s->Dispose();
    }
    std::string On() {
        std::string on;
        for (CustomToggle* t : group.ActiveToggles()) on += t->GetSceneObject().Name();
        return on;
    }

    // Member initialisers run before the constructor body, so the group already exists when the
    // toggles are added to it.
    CustomToggleGroup& group = canvasObject_.CreateChild("group").AddComponent<CustomToggleGroup>();
    std::vector<CustomToggle*> toggles;
    std::vector<std::string> log;
    std::vector<DisposablePtr> subscriptions;
};

TEST_F(Toggles, OneMemberOnAtATimeAndTheLastOneCannotBeSwitchedOff) {
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(On(), "t1");
    // Turning t1 on makes the group turn t0 off first, so "t0-" is logged ahead of "t1+" and
    // listeners don't see two members on at once.
    EXPECT_EQ(log, (std::vector<std::string>{"t0+", "t0-", "t1+"}));
    log.clear();
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(On(), "t1") << "switch-off is not allowed";
    EXPECT_EQ(log, std::vector<std::string>{"t1+"}) << "the refused change reports the value kept";
    group.SetAllowSwitchOff(true);
    // With switch-off allowed, the last toggle can go off, which sets up a group with none on for
    // the validity check below.
    toggles[1]->SetIsOnWithoutNotify(false);
    EXPECT_EQ(On(), "");
    group.SetAllowSwitchOff(false);
    group.EnsureValidState();
    EXPECT_EQ(On(), "t0") << "the first member is turned on";
    // Turning everything off works even while switch-off is forbidden, and the last check shows
    // that the setting is left as it was.
    group.SetAllTogglesOff();
    EXPECT_EQ(On(), "");
    EXPECT_FALSE(group.allowSwitchOff());
}

TEST_F(Toggles, ClickAndSubmitFlipAUsableToggle) {
    Tap({270, 140});
    EXPECT_EQ(On(), "t2");
    // Submit goes to the selected control and not to a position, so t0 has to be selected before
    // the event is sent.
    toggles[0]->Select();
    Send(Submit());
    EXPECT_EQ(On(), "t0");
    toggles[1]->SetInteractable(false);
    // The tap is inside t1, but that toggle is not interactable, so the group keeps t0.
    Tap({150, 140});
    EXPECT_EQ(On(), "t0");
}

TEST_F(Toggles, AToggleOutsideTheGroupCannotBeNotified) {
    CustomToggle& stray = Panel("stray", {20, 500, 100, 80}).AddComponent<CustomToggle>();
    try {
        group.NotifyToggleOn(stray);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Toggle stray is not part of ToggleGroup group");
    }
}

TEST_F(Toggles, TheValueStreamStartsWithTheCurrentValue) {
    toggles[2]->SetIsOn(true);
    std::vector<bool> values;
    subscriptions.push_back(
        CustomUIComponentExtensions::OnValueChangedAsObservable(*toggles[2]).Subscribe([&](const bool& on) {
            values.push_back(on);
        }));
    toggles[0]->SetIsOn(true);
    // The first value is t2's state at the time of subscribing. The second comes from the group,
    // which turns t2 off when t0 goes on.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

class Raycasting : public UiFixture {
protected:
    // Keeps the order in which the event system returns the hits, so the tests check which object
    // is in front as well as which are hit.
    std::vector<std::string> HitsAt(Vector2 at) {
        PointerEventData data;
        data.position = at;
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::Main().RaycastAll(data))
            names.push_back(hit.gameObject->Name());
        return names;
    }
    // Built by a lambda called on the spot, so the canvas is ready before the raycaster and the
    // panels declared after it need it. Sorting order 1 puts its hits ahead of those on the
    // fixture's own canvas.
    SceneObject& filtered = [this]() -> SceneObject& {
        SceneObject& canvas = scene_.CreateObject("Filtered");
        canvas.AddComponent<Canvas>().SetSortingOrder(1);
        return canvas;
    }();
    CustomGraphicRaycaster& raycaster = filtered.AddComponent<CustomGraphicRaycaster>();
    SceneObject& a = Panel("a", {0, 0, 100, 100}, &filtered);
    SceneObject& b = Panel("b", {0, 0, 100, 100}, &a);
    SceneObject& below = Panel("below", {0, 0, 100, 100});
};

TEST_F(Raycasting, BlockAllAndFiltersDropOnlyTheirOwnCanvasesHits) {
    // Panels need their layout computed before a hit at a position means anything. Panel b is a
    // child of a and comes before it, and below is last because its canvas sorts lower.
    Canvas::UpdateLayouts();
    EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"b", "a", "below"}));
    raycaster.SetBlockAll(true);
    // Only below is left, because it is on another canvas with a raycaster of its own.
    EXPECT_EQ(HitsAt({50, 50}), std::vector<std::string>{"below"});
    raycaster.SetBlockAll(false);
    const std::vector<int> ids{b.InstanceId()};
    // The filter lists the instance ids that may still be hit. It drops a, although a is b's
    // parent, and doesn't touch below on the other canvas.
    raycaster.SetFilter(ids);
    EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"b", "below"}));
    raycaster.DropFilter();
    EXPECT_EQ(HitsAt({50, 50}).size(), 3u);
}

TEST(Path, SplitsOnFullStopsIntoExactlyTwoNames) {
    struct Case {
        const char* path;
        const char* window;  // null: the path error
        const char* element;
    };
    // Empty pieces are skipped when splitting, so "Menu..Play" still gives two names. "MenuPlay"
    // gives one, "Menu.Play.Now" three and "." none, and each of those is refused.
    for (const Case& c : std::vector<Case>{{"Menu.Play", "Menu", "Play"},
                                           {"Menu..Play", "Menu", "Play"},
                                           {"MenuPlay", nullptr, nullptr},
                                           {"Menu.Play.Now", nullptr, nullptr},
                                           {".", nullptr, nullptr}}) {
        if (c.window == nullptr) {
            try {
                Path{c.path};
                ADD_FAILURE() << c.path;
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(e.what(), std::string("[Path] Path to element not correct: ") + c.path);
            }
            continue;
        }
        const Path path(c.path);
        EXPECT_EQ(path.Window, c.window);
        EXPECT_EQ(path.Element, c.element);
    }
}

// A window whose elements are given.
class ElementsWindow final : public IWindow {
public:
    ElementsWindow(std::string name, std::vector<IUiElement*> elements)
        : _name(std::move(name)), _elements(std::move(elements)) {}
    std::string Name() const override { return _name; }
    void SetState(const UiWindowState&) override {}
    void Back() override {}
    std::vector<IUiElement*> GetUiElements() const override { return _elements; }

private:
    std::string _name;
    std::vector<IUiElement*> _elements;
};

TEST(UiMapperManager, AddressesTheElementsOfTheWindowActivatedLast) {
    Scene scene("mapper");
    RegisterTestTypes();
    auto& play = scene.CreateObject("play").AddComponent<TestElement>();
    play.label = "Play";
    auto& quit = scene.CreateObject("quit").AddComponent<TestElement>();
    quit.label = "Quit";
    Container container;
    UiBindExtensions::BindUiSignals(container, EWindowLayer::Local);
    UiMapperManager mapper(container.Resolve<SignalBus>(), EWindowLayer::Local);
    // The mapper must be initialised before the window signal is fired, or it would miss the
    // activation and every lookup would go on giving null.
    mapper.Initialize();
    EXPECT_EQ(mapper.FindElement("Menu.Play"), nullptr) << "nothing activated yet";
    container.GetSignalBus().Fire(
        SignalActiveWindow{std::make_shared<ElementsWindow>("Menu", std::vector<IUiElement*>{&play, &quit})},
        EWindowLayer::Local);
    mapper.Highlight("Menu.Play");
    EXPECT_TRUE(play.highlighted);
    EXPECT_EQ(mapper.GetElementId("Menu.Quit"), quit.GetSceneObject().InstanceId());
    EXPECT_EQ(mapper.FindElement("Game.Play"), nullptr) << "another window";
    // A path to another window is an ordinary miss and gives null, but a wrong element name within
    // the current window is an error.
    EXPECT_THROW(mapper.FindElement("Menu.Missing"), std::out_of_range);
    mapper.Reset("Menu.Play");
    EXPECT_FALSE(play.highlighted);
    // Two elements with the same name cannot be told apart by path. The mapper's exception passes
    // through Fire to whoever announced the window.
    EXPECT_THROW(container.GetSignalBus().Fire(SignalActiveWindow{std::make_shared<ElementsWindow>(
                                                   "Twice", std::vector<IUiElement*>{&play, &play})},
                                               EWindowLayer::Local),
                 std::invalid_argument);
    // Called while the container and its signal bus still exist, since the mapper was listening on
    // that bus.
    mapper.Dispose();
}

}  // namespace
}  // namespace sixages::game::test
