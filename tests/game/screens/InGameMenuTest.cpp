// The in-game menu and the focus overlay in the game scene, with the player's back from the keyboard.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "LevelFlowFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/screens/hud/PauseButton.h"
#include "game/screens/popups/FocusView.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/ui_framework/CustomButton.h"

namespace sixages::game {
namespace {

// Each test starts the scene and reads the name of the open local window to see where the player
// stands; "GetType" is the window shown during play.
class InGameMenu : public LevelFlowFixture {
protected:
    // Feeds the back event straight into the event system. The tests run two frames after it
    // before they look at the windows.
    static void Cancel() {
        EventSystem::Main().Process({InputEventKind::Cancel, 0, {}, {}, 0, MoveDirection::None});
    }
    // Returns "none" when nothing is selected, so a failed check prints a name instead of
    // following a null pointer.
    std::string Selected() const {
        SceneObject* selected = EventSystem::Main().CurrentSelectedGameObject();
        return selected != nullptr ? selected->Name() : "none";
    }
};

TEST_F(InGameMenu, OpensFromThePauseButtonOrBackSavesWithoutClosingAndContinuesOnBack) {
    // Ties the results of background work to the frame loop; the notice checked below changes only
    // while frames run.
    BackgroundCompletions::AddTo(loop);
    Start();
    PressOk();
    Click(Game<PauseButtonView>()->Button());
    EXPECT_EQ(LocalWindow(), "InGameMenu");
    EXPECT_EQ(Selected(), "GoMenu");
    Click(Game<InGameMenuView>()->SaveGame());
    EXPECT_EQ(LocalWindow(), "InGameMenu") << "the save leaves the menu open";
    // The store writes on a background thread of the lowest priority: wait for it by time, not by frames,
    // which may be over long before a busy machine runs that thread.
    for (int i = 0; i < 10000 && !FileExists(Dir() / "gameState"); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(FileExists(Dir() / "gameState")) << "saved";
    EXPECT_EQ(LocalWindow(), "InGameMenu");
    // The notice follows when the writing thread has handed its result back, a little after the file is
    // there.
    const sixages::Text& notice = Game<InGameMenuView>()->Notice();
    // A second wait of the same kind, because the file can be there before the notice changes.
    // With 10,000 rounds of at least 1 ms each it gives the writer ten seconds or more, and then
    // the check fails instead of the test hanging.
    for (int i = 0; i < 10000 && notice.GetText() == "Saving..."; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(notice.GetText(), "Game saved") << "once the store has written it";
    Cancel();
    Frames(2);
    EXPECT_EQ(LocalWindow(), "GetType") << "back continues";
    // The same event has the opposite effect now: it closed the menu above, and with the menu
    // closed it opens it.
    Cancel();
    Frames(2);
    EXPECT_EQ(LocalWindow(), "InGameMenu") << "back during play opens the menu";
    Click(Game<InGameMenuView>()->Continue());
    EXPECT_EQ(LocalWindow(), "GetType");
}

TEST_F(InGameMenu, OpensWhenTheGameGoesOutOfSightAndStaysOpen) {
    // Sends the event for the game going out of sight. Unlike back it must not toggle: the second
    // hide below finds the menu open and has to leave it so.
    const auto hide = [] {
        EventSystem::Main().Process({InputEventKind::Hidden, 0, {}, {}, 0, MoveDirection::None});
    };
    Start();
    hide();
    Frames(2);
    EXPECT_EQ(LocalWindow(), "StartPopUp") << "nothing to pause before play";
    PressOk();
    hide();
    Frames(2);
    EXPECT_EQ(LocalWindow(), "InGameMenu");
    hide();
    // Thirty frames instead of two, to catch a close that comes late.
    Frames(30);
    EXPECT_EQ(LocalWindow(), "InGameMenu") << "a second hide leaves the menu open, nothing closes it";
    Click(Game<InGameMenuView>()->Continue());
    EXPECT_EQ(LocalWindow(), "GetType");
}

TEST_F(InGameMenu, ASaveThatCannotBeWrittenSaysSo) {
    BackgroundCompletions::AddTo(loop);
    // Makes a directory with the name of the file the store writes first. It has an entry inside,
    // so it can neither be written as a file nor be removed as an empty directory, and the save
    // has to fail.
    std::filesystem::create_directories(Dir() / "gameState.new" / "in the way");
    Start();
    PressOk();
    Click(Game<PauseButtonView>()->Button());
    Click(Game<InGameMenuView>()->SaveGame());
    const sixages::Text& notice = Game<InGameMenuView>()->Notice();
    // Shown at once by the click, before any frame has run; the loop below relies on it, as it
    // ends as soon as the text is another.
    EXPECT_EQ(notice.GetText(), "Saving...");
    for (int i = 0; i < 10000 && notice.GetText() == "Saving..."; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Only the beginning is compared, since the reason after it depends on the error; the whole
    // text is printed if the check fails.
    EXPECT_EQ(notice.GetText().rfind("Not saved: ", 0), 0u) << notice.GetText();
    EXPECT_EQ(LocalWindow(), "InGameMenu");
}

TEST_F(InGameMenu, BackOnTheStartPopUpLeavesItOpen) {
    Start();
    Cancel();
    Frames(2);
    EXPECT_EQ(LocalWindow(), "StartPopUp") << "the only window of the layer";
}

// Focus gives an object a canvas and a raycaster of its own, which lift it above the overlay and
// let it take pointer input; unfocusing takes them away again.
TEST_F(InGameMenu, TheFocusOverlayLiftsObjectsInTurnAndHidesWithTheLast) {
    Start();
    auto focus = Game<IFocusViewController>();
    auto view = Game<FocusView>();
    EXPECT_EQ(view->GetTransform().Parent(), nullptr) << "at the scene root";
    EXPECT_FALSE(view->OverlayCanvas().GetSceneObject().ActiveSelf());
    Scene& scene = *SceneManager::Main().GetActiveScene();
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    int completed = 0;
    focus->Focus(a, [&] { ++completed; });
    focus->Focus(b, [&] { ++completed; });
    EXPECT_TRUE(view->OverlayCanvas().GetSceneObject().ActiveSelf());
    EXPECT_EQ(a.GetComponent<Canvas>()->SortingOrder(), 2);
    // Each focused object goes one above the one before: a gets 2, b gets 3.
    EXPECT_EQ(b.GetComponent<Canvas>()->SortingOrder(), 3);
    EXPECT_NE(b.GetComponent<GraphicRaycaster>(), nullptr);
    Seconds(0.3f);
    // Both callbacks have run once the 0.3 seconds are over, one for each call to Focus, although
    // the overlay was already showing for the second.
    EXPECT_EQ(completed, 2);
    focus->UnfocusAll();
    // The added components are gone right after the call, while the overlay itself stays until its
    // fade has ended.
    EXPECT_EQ(a.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(b.GetComponent<GraphicRaycaster>(), nullptr);
    Seconds(0.3f);
    EXPECT_FALSE(view->OverlayCanvas().GetSceneObject().ActiveSelf()) << "hidden when the fade out ends";
}

}  // namespace
}  // namespace sixages::game
