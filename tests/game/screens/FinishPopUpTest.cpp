// The finish pop-up in the running game scene: the level's quest met, the pop-up leads into the next level
// through the project's black screen, without a press.
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "engine/ecs/World.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/FinishPopUp.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/simulation/components/GameStateComponents.h"

namespace sixages::game {
namespace {

// Plays a level up to its finish pop-up; the tests then let time pass or press, and compare the
// progress, the open windows and the world.
class FinishPopUp : public LevelFlowFixture {
protected:
    // Starts at `level`, presses OK and meets the level's quest (signals of the whole amounts).
    void CompleteLevel(int level, int resources, int kills, float playSeconds = 0.0f) {
        // Set before Start, so that the scene comes up with this level.
        Progress().CurrentLevel = level;
        Start();
        PressOk();
        // Time spent between OK and the kills, which the pop-up counts as the level's play time.
        Seconds(playSeconds);
        Kill(kills);
        Collect(resources);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(LocalWindow(), "FinishPopUp");
    }
    // Reads the level from the running world and not from the progress, which shows that the
    // change has reached the simulation.
    int WorldLevel() const {
        return All<EvolutionLevelComponent>(*Game<World>()).at(0).Get<EvolutionLevelComponent>().Level;
    }
};

TEST_F(FinishPopUp, AdvancesToTheNextLevelOneAndAHalfSecondsAfterItIsShownWithoutAPress) {
    CompleteLevel(0, 10, 5);
    EXPECT_EQ(ProjectWindows(), 1u) << "the black screen covers the change";
    Seconds(1.4f);
    EXPECT_EQ(LocalWindow(), "FinishPopUp");
    EXPECT_EQ(Progress().CurrentLevel, 0);
    // 1.4 + 0.15 = 1.55 seconds, just past the 1.5 at which the pop-up moves on.
    Seconds(0.15f);
    EXPECT_EQ(LocalWindow(), "StartPopUp");
    EXPECT_EQ(StoredProgress().CurrentLevel, 1);
    EXPECT_EQ(Game<StartPopUpView>()->ResourceText().GetText(), "Copper");
    Seconds(0.3f);
    EXPECT_EQ(ProjectWindows(), 0u) << "the covering fade has ended and closed the black screen";
    EXPECT_EQ(WorldLevel(), 1) << "the next level is built";
    PressOk();
    EXPECT_EQ(ResourceText(), "0/15") << "the targets followed the level";
    EXPECT_EQ(KillText(), "0/7");
}

TEST_F(FinishPopUp, TellsWhatTheLevelTookBeforeItMovesOn) {
    // 65 seconds of play must be shown as 1:05, with the seconds padded to two digits.
    CompleteLevel(1, 15, 7, 65.0f);
    const auto view = Game<FinishPopUpView>();
    EXPECT_EQ(view->CollectedText().GetText(), "Collected 15 Copper");
    EXPECT_EQ(view->KnockedOutText().GetText(), "Knocked out 7");
    EXPECT_EQ(view->TimeText().GetText(), "Time 1:05") << "from OK to the last kill";
    Seconds(2.0f);
    PressOk();
    // A clock that ran on from the level before would show more than a minute here instead of
    // 0:03.
    Seconds(3.0f);
    Kill(10);
    Collect(20);
    ASSERT_EQ(LocalWindow(), "FinishPopUp");
    EXPECT_EQ(view->TimeText().GetText(), "Time 0:03") << "each level counts from its own start";
}

TEST_F(FinishPopUp, AfterTheLastLevelTheFirstComesAgain) {
    // Index 5 is the last level, so the next one wraps round to 0.
    CompleteLevel(5, 40, 30);
    Seconds(2.0f);
    EXPECT_EQ(StoredProgress().CurrentLevel, 0);
    EXPECT_EQ(LocalWindow(), "StartPopUp");
    EXPECT_EQ(Game<StartPopUpView>()->ResourceText().GetText(), "Meat");
    EXPECT_EQ(WorldLevel(), 0);
}

TEST_F(FinishPopUp, APressDuringTheFadeAdvancesOnceAndTheFadeEndAddsNothing) {
    CompleteLevel(0, 10, 5);
    Seconds(0.5f);
    // A press that gets past the black screen's pointer block (a key, a gamepad, code).
    Game<FinishPopUpView>()->GetButton().OnClick().OnNext(Unit{});
    // The second press falls into the same showing and must not count: the level stays 1 and does
    // not become 2.
    Game<FinishPopUpView>()->GetButton().OnClick().OnNext(Unit{});
    EXPECT_EQ(Progress().CurrentLevel, 1);
    // Runs past the 1.5 seconds at which the pop-up would have advanced by itself; a second
    // advance would store 2.
    Seconds(2.0f);
    EXPECT_EQ(StoredProgress().CurrentLevel, 1) << "one advance per showing";
    EXPECT_EQ(WorldLevel(), 1);
    EXPECT_EQ(LocalWindow(), "StartPopUp");

    PressOk();
    Kill(7);
    Collect(15);
    ASSERT_EQ(LocalWindow(), "FinishPopUp");
    // No press this time: the guard against double advances must have been reset, or the timer
    // would do nothing.
    Seconds(2.0f);
    EXPECT_EQ(StoredProgress().CurrentLevel, 2) << "the next showing advances again";
}

}  // namespace
}  // namespace sixages::game
