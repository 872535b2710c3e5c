/*
 * Feeds pointer, navigation and submit input to a list panel with an item inside it, and compares
 * the handler calls that result. Both objects write "name.Event" entries to one log, so a
 * comparison checks the receiver as well as the order across objects. Tests that care only about
 * later events clear the log halfway.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace sixages {
namespace {

using Events = std::vector<std::string>;

// The list covers 0 to 300 on both axes and the item 50 to 150. So (60, 60) is over the item and
// the list, (200, 200) over the list alone, and (400, 400) over neither.
class EventSystem : public UiFixture {
protected:
    EventSystem() {
        SceneObject& list = Panel("list", {0, 0, 300, 300});
        Log(list);
        Log(Panel("item", {50, 50, 100, 100}, &list));
    }

    static sixages::EventSystem& System() { return sixages::EventSystem::Main(); }
};

TEST_F(EventSystem, ATapDownAndUpOverAnObjectClicksIt) {
    Tap({60, 60});
    // Enter goes to the item and then to its parent, while the press and click stay with the item.
    // The mouse still hovers after the tap, so no Exit follows.
    EXPECT_EQ(log_, (Events{"item.Enter", "list.Enter", "item.Down", "item.Up", "item.Click"}));
}

TEST_F(EventSystem, APressThatMovesPastTheThresholdDragsAndDoesNotClick) {
    Send(PointerDown({60, 60}));
    Send(PointerMove({65, 60}, {5, 0}));
    EXPECT_EQ(log_, (Events{"item.Enter", "list.Enter", "item.Down"}))
        << "within the threshold nothing drags";
    log_.clear();
    // Now 15 pixels from the press, this move crosses the threshold and causes both BeginDrag and
    // the first Drag.
    Send(PointerMove({75, 60}, {10, 0}));
    Send(PointerMove({80, 70}, {5, 10}));
    Send(PointerUp({80, 70}));
    EXPECT_EQ(log_, (Events{"item.BeginDrag", "item.Drag", "item.Drag", "item.Up", "item.EndDrag"}));
}

TEST_F(EventSystem, AButtonInADraggableListLetsGoWhenTheListDrags) {
    SceneObject& list = *canvasObject_.Find("list");
    auto& button = Panel("button", {200, 200, 60, 60}, &list).AddComponent<sixages::Button>();
    int clicks = 0;
    const auto subscription = button.OnClick().Subscribe([&](Unit) { ++clicks; });
    Send(PointerDown({210, 210}));
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    log_.clear();
    // The button takes no drags, so the drag goes to the list around it. That ends the button's
    // press before the release, which is why no click follows even though the pointer is still
    // over the button.
    Send(PointerMove({230, 210}, {20, 0}));
    Send(PointerUp({230, 210}));
    EXPECT_EQ(log_, (Events{"list.BeginDrag", "list.Drag", "list.EndDrag"}));
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected) << "no longer pressed";
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystem, DragEventsCarryThePositionAndDelta) {
    auto& item = *canvasObject_.Find("list/item")->GetComponent<EventLog>();
    Send(PointerDown({60, 60}));
    // A single move past the threshold already delivers a Drag, and its delta is the full (30,
    // 20). The press position stays where the pointer went down.
    Send(PointerMove({90, 80}, {30, 20}));
    EXPECT_EQ(item.lastDrag.position, (Vector2{90, 80}));
    EXPECT_EQ(item.lastDrag.delta, (Vector2{30, 20}));
    EXPECT_EQ(item.lastDrag.pressPosition, (Vector2{60, 60}));
}

TEST_F(EventSystem, ReleasingOverSomethingElseReleasesWithoutAClick) {
    Send(PointerDown({60, 60}));
    Send(PointerUp({200, 200}));
    // Up goes to the pressed item although the pointer has left it. The list gets no Exit because
    // (200, 200) is still inside it.
    EXPECT_EQ(log_, (Events{"item.Enter", "list.Enter", "item.Down", "item.Up", "item.Exit"}));
}

TEST_F(EventSystem, TheMouseEntersAndExitsAsItMoves) {
    Send(PointerMove({10, 10}, {}));
    Send(PointerMove({60, 60}, {}));
    Send(PointerMove({200, 200}, {}));
    Send(PointerMove({400, 400}, {}));
    // Moving onto the item does not leave the list, since the item is its child; the list exits
    // only at (400, 400).
    EXPECT_EQ(log_, (Events{"list.Enter", "item.Enter", "item.Exit", "list.Exit"}));
}

TEST_F(EventSystem, ALiftedFingerExitsAndIsForgotten) {
    // Pointer 1 is a finger. Unlike the mouse it cannot hover once lifted, so the tap ends with
    // both Exit events.
    Tap({60, 60}, 1);
    EXPECT_EQ(log_, (Events{"item.Enter", "list.Enter", "item.Down", "item.Up", "item.Click", "item.Exit",
                            "list.Exit"}));
    EXPECT_FALSE(System().IsPointerOverUi(1));
}

TEST_F(EventSystem, FingersArePressedAndReleasedEachOnItsOwn) {
    Send(PointerDown({60, 60}, 1));
    Send(PointerDown({250, 250}, 2));
    // Lifted while the first finger is still down: this must click the list without ending the
    // press on the item.
    Send(PointerUp({250, 250}, 2));
    Send(PointerUp({60, 60}, 1));
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "item.Click"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "list.Click"), 1);
}

TEST_F(EventSystem, ClaimsPointersOverTheUiAndPressesThatBeganThere) {
    Send(PointerMove({400, 400}, {}));
    EXPECT_FALSE(System().IsPointerOverUi(0));
    Send(PointerMove({60, 60}, {}));
    EXPECT_TRUE(System().IsPointerOverUi(0));
    Send(PointerDown({60, 60}));
    Send(PointerMove({400, 400}, {340, 340}));
    EXPECT_TRUE(System().IsPointerOverUi(0)) << "the press that began on the UI is still held";
    Send(PointerUp({400, 400}));
    EXPECT_FALSE(System().IsPointerOverUi(0));
    // A press that began off the UI is not claimed, even while it is held.
    Send(PointerDown({400, 400}, 3));
    EXPECT_FALSE(System().IsPointerOverUi(3));
    EXPECT_FALSE(System().IsPointerOverUi(7)) << "a pointer never seen";
}

TEST_F(EventSystem, SelectionChangesCallDeselectThenSelect) {
    SceneObject& item = *canvasObject_.Find("list/item");
    SceneObject& list = *canvasObject_.Find("list");
    System().SetSelectedGameObject(&item);
    // Selecting the current selection again is silent, so the log holds a single item.Select.
    System().SetSelectedGameObject(&item);
    System().SetSelectedGameObject(&list);
    EXPECT_EQ(log_, (Events{"item.Select", "item.Deselect", "list.Select"}));
    EXPECT_EQ(System().CurrentSelectedGameObject(), &list);
    // The reference `list` and its child `item` are dead from here on; the event system must
    // report null and not a stale pointer.
    DestroyImmediate(list);
    EXPECT_EQ(System().CurrentSelectedGameObject(), nullptr) << "a destroyed selection counts as none";
}

TEST_F(EventSystem, PressingWhereNoSelectHandlerIsClearsTheSelection) {
    SceneObject& item = *canvasObject_.Find("list/item");
    System().SetSelectedGameObject(&item);
    Send(PointerDown({400, 400}));
    EXPECT_EQ(System().CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystem, MoveSubmitAndCancelGoToTheSelection) {
    int cancels = 0;
    const DisposablePtr cancelled = System().Cancelled().Subscribe([&](const Unit&) { ++cancels; });
    Send(Submit());
    Send(Cancel());
    EXPECT_TRUE(log_.empty()) << "nothing selected, nothing told";
    EXPECT_EQ(cancels, 1) << "a cancel is announced even with nothing selected";
    System().SetSelectedGameObject(canvasObject_.Find("list/item"));
    // Drops the item.Select entry that the selection itself has just logged.
    log_.clear();
    Send(Move(MoveDirection::Left));
    Send(Move(MoveDirection::Up));
    Send(Submit());
    Send(Cancel());
    // A move is logged as its vector with six decimals: left is (-1, 0) and up is (0, 1).
    EXPECT_EQ(log_, (Events{"item.Move-1.000000,0.000000", "item.Move0.000000,1.000000", "item.Submit",
                            "item.Cancel"}));
    EXPECT_EQ(cancels, 2);
    cancelled->Dispose();
}

TEST_F(EventSystem, AHandlerThatDestroysItsObjectEndsThePressQuietly) {
    SceneObject& doomed = Panel("doomed", {400, 400, 50, 50});
    struct Destroyer final : Behaviour, IPointerDownHandler {
        // Destroys the component while its own handler is running, so nothing of it may be touched
        // after this call.
        void OnPointerDown(PointerEventData&) override { DestroyImmediate(GetSceneObject()); }
    };
    doomed.AddComponent<Destroyer>();
    Send(PointerDown({410, 410}));
    // The pressed object no longer exists, so the release has to cope with a press that has no
    // receiver.
    Send(PointerUp({410, 410}));
    EXPECT_EQ(canvasObject_.Find("doomed"), nullptr);
}

}  // namespace
}  // namespace sixages
