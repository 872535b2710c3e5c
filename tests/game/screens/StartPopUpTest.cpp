// The start pop-up in the running game scene, pressed through the UI's event system as the player presses it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "engine/core/InputEvent.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/hud/ResourceView.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/signals/GameSignals.h"

namespace sixages::game {
namespace {

// Adds what these tests read and send: the stage and the player's place from the World, and raw
// pointer events for presses that miss the button.
class StartPopUp : public LevelFlowFixture {
protected:
    EGameStage Stage() const {
        return EcsExtensions::GetGameStage(*Game<World>()).Get<GameStageComponent>().Value;
    }
    Vector3 PlayerPosition() const {
        // Takes the first player entity that has a view. One must exist by then, which Start waits
        // for.
        const Entity player = All<PlayerComponent, LinkComponent>(*Game<World>()).at(0);
        return player.Get<LinkComponent>().View->GetTransform().Position();
    }
    void Pointer(InputEventKind kind, Vector2 at) {
        // Hands the event straight to the UI's event system and runs no frame, so the caller runs
        // one to let the game react.
        EventSystem::Main().Process({kind, 0, at, {}, 0, MoveDirection::None});
    }
};

struct LevelResource {
    // Counted from 0, while the pop-up counts ages from 1: level 0 shows "Age 1 of 6".
    int level;
    const char* text;
    const char* icon;
    const char* age;
    const char* collect;
    const char* kill;
};

// GoogleTest prints a failed case through this, as the level and its resource.
void PrintTo(const LevelResource& c, std::ostream* os) {
    *os << "level " << c.level << ": " << c.text;
}

class StartPopUpLevels : public StartPopUp, public ::testing::WithParamInterface<LevelResource> {};

TEST_P(StartPopUpLevels, NamesTheLevelsResourceWithItsIcon) {
    // Set before Start, since the scene is built for the level the record holds at that time.
    Progress().CurrentLevel = GetParam().level;
    Start();
    const auto view = Game<StartPopUpView>();
    EXPECT_EQ(LocalWindow(), "StartPopUp");
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(view->ResourceText().GetText(), GetParam().text);
    // Found by its path below the pop-up's object, so renaming or moving one of these nodes breaks
    // the test.
    const auto* icon = view->GetSceneObject().Find("Content/Panel/ResourceIcon")->GetComponent<UiImage>();
    EXPECT_EQ(icon->GetSprite(), Sprite::Load(GetParam().icon));
    EXPECT_EQ(view->AgeName().GetText(), GetParam().age);
    EXPECT_EQ(view->AgeNumber().GetText(), "Age " + std::to_string(GetParam().level + 1) + " of 6");
    EXPECT_EQ(view->CollectText().GetText(), GetParam().collect) << "both targets of the level";
    EXPECT_EQ(view->KillText().GetText(), GetParam().kill);
}

// Levels 2 and 3 are both named "Gold" and differ in their icon, so the sprite check tells them
// apart.
INSTANTIATE_TEST_SUITE_P(
    StartPopUp, StartPopUpLevels,
    ::testing::Values(
        LevelResource{0, "Meat", "ui/icons/meat.png", "Stone Age", "Collect 10", "Knock out 5"},
        LevelResource{1, "Copper", "ui/icons/copper.png", "Bronze Age", "Collect 15", "Knock out 7"},
        LevelResource{2, "Gold", "ui/icons/gold-nugget.png", "Iron Age", "Collect 20", "Knock out 10"},
        LevelResource{3, "Gold", "ui/icons/gold-coin.png", "Middle Ages", "Collect 25", "Knock out 15"},
        LevelResource{4, "Grenade", "ui/icons/grenade.png", "Industrial Age", "Collect 30", "Knock out 20"},
        LevelResource{5, "Ammunition", "ui/icons/ammunition.png", "Modern Age", "Collect 40",
                      "Knock out 30"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(StartPopUp, APressOnOkStartsPlayClearsTheFirstStartAndOpensTheHud) {
    Start();
    Frames(2);
    // Both preconditions must hold first, or the checks after the press would pass without the
    // press doing anything.
    ASSERT_TRUE(Progress().FirstStart);
    ASSERT_EQ(Stage(), EGameStage::Pause);
    std::vector<bool> joystick;
    // The handle is declared after the vector and so is destroyed before it, which keeps the
    // lambda's reference valid for as long as it can be called.
    const DisposablePtr listening = game->GetContainer().GetSignalBus().Subscribe<SignalJoystick>(
        [&joystick](const SignalJoystick& signal) { joystick.push_back(signal.Pressed); });
    PressOk();
    EXPECT_EQ(Stage(), EGameStage::Play);
    EXPECT_FALSE(Progress().FirstStart);
    EXPECT_FALSE(StoredProgress().FirstStart);
    EXPECT_EQ(LocalWindow(), "GetType");
    EXPECT_TRUE(Game<ResourceView>()->IsShow());
    EXPECT_FALSE(Game<StartPopUpView>()->IsShow());
    // Counts the pressed signals alone; a signal with false may still arrive.
    EXPECT_EQ(std::count(joystick.begin(), joystick.end(), true), 0) << "the press went to the button alone";
    EXPECT_EQ(ResourceText(), "0/10");
    EXPECT_EQ(KillText(), "0/5");
}

TEST_F(StartPopUp, APressBesideOkNeitherStartsPlayNorWalks) {
    Start();
    Frames(2);
    const Vector3 before = PlayerPosition();
    const Rect ok = ScreenRectOf(Game<StartPopUpView>()->OkButton());
    // Centred on OK in x and 40 pixels outside its edge at the smaller y.
    const Vector2 beside{ok.x + ok.width * 0.5f, ok.y - 40.0f};
    Pointer(InputEventKind::PointerDown, beside);
    for (int i = 1; i <= 30; ++i) {
        // The pointer is dragged from 4 to 120 pixels sideways over 30 frames, which would be a
        // clear walk if the joystick had taken the press.
        Pointer(InputEventKind::PointerMove, beside + Vector2{4.0f * static_cast<float>(i), -3.0f});
        Frames(1);
    }
    Pointer(InputEventKind::PointerUp, beside);
    Frames(1);
    EXPECT_EQ(Stage(), EGameStage::Pause);
    EXPECT_EQ(LocalWindow(), "StartPopUp");
    // Compared exactly, so even the smallest step fails.
    EXPECT_EQ(PlayerPosition(), before);
}

TEST_F(StartPopUp, AnOkPressedWhileTheLevelIsStillBuiltIsIgnored) {
    // Loads the scene without the frames Start would run, so the press comes before the level is
    // built. The pointer is set by hand because Game and the other helpers go through it.
    game = &LoadGameScene(loop, kFrame);
    PressOk();
    EXPECT_EQ(Stage(), EGameStage::Pause);
    EXPECT_EQ(LocalWindow(), "StartPopUp");
    // After these frames the same button works, which shows that the early press was dropped and
    // did not block a later one.
    Frames(3);
    PressOk();
    EXPECT_EQ(Stage(), EGameStage::Play);
    EXPECT_EQ(LocalWindow(), "GetType");
}

TEST_F(StartPopUp, OkIsInsideTheScreenOfTheDefaultWindow) {
    Start();
    const Rect ok = ScreenRectOf(Game<StartPopUpView>()->OkButton());
    EXPECT_GT(ok.width, 100.0f);
    EXPECT_GT(ok.height, 40.0f);
    EXPECT_GE(ok.x, 0.0f);
    EXPECT_GE(ok.y, 0.0f);
    // The default window is 540 by 960, the size the bounds here stand for.
    EXPECT_LE(ok.x + ok.width, 540.0f);
    EXPECT_LE(ok.y + ok.height, 960.0f);
}

}  // namespace
}  // namespace sixages::game
