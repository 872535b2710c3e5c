// The level quest as the HUD keeps it in the running game scene: the first age asks for 10 resources and 5
// knock-outs (assets/config/GameConfig.json). Signals are fired on the game scene's bus, as the collecting
// and combat systems fire them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/screens/hud/CounterBump.h"
#include "game/screens/hud/ResourceView.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {
namespace {

// Drives the quest through the base fixture's Collect and Kill, then reads the outcome back from
// the HUD's texts, the focused window, the stored record and the World's stage requests.
class Quest : public LevelFlowFixture {
protected:
    // Plays `events` in order: 'R' a collected resource, 'K' a knock-out.
    void Play(const std::string& events) {
        // One signal goes out per letter, in string order, so the position of the last R or K
        // decides which target is met last. Another letter fires nothing.
        for (char event : events) {
            if (event == 'R')
                Collect(1);
            if (event == 'K')
                Kill(1);
        }
    }
    static std::string Times(int count, char event) {
        return std::string(static_cast<std::size_t>(count), event);
    }
    // Counts the entities that ask for a new stage and sums those asking for Stop. A request for
    // another stage adds 0, so a result of 1 means exactly one Stop.
    int StopRequests() {
        int stops = 0;
        for (Entity e : Game<World>()->GetFilter<Inc<NewStageComponent>>().Each()) {
            stops += e.Get<NewStageComponent>().Value == EGameStage::Stop ? 1 : 0;
        }
        return stops;
    }
};

struct QuestCase {
    const char* name;
    std::string events;
    // Decides three expectations together: the log line, the Stop request and the focused window.
    bool completes;
    // When the quest completes, the counter of the completing event shows 0 and the other keeps
    // its last text: a final K gives "10/10" and "0/5", a final R "0/10" and "5/5".
    const char* resourceText;
    const char* killText;
    int storedResources;
    int storedKills;
};

// GoogleTest finds this overload by the argument's type and prints the event string for a failed
// case instead of the struct's raw bytes.
void PrintTo(const QuestCase& c, std::ostream* os) {
    *os << c.events;
}

class QuestEvents : public Quest, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestEvents, CompletesOnlyWhenBothTargetsAreMetAndNeverShowsMoreThanATarget) {
    const QuestCase& c = GetParam();
    Start();
    PressOk();
    // Made after the level has started, so the lines counted below come from the played events.
    LogCapture log;
    Play(c.events);
    int completions = 0;
    // Counted rather than searched for, so a second completion fails the case too.
    for (const LogLine& line : log.Lines()) completions += line.text == "Level Complete" ? 1 : 0;
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(StopRequests(), c.completes ? 1 : 0);
    EXPECT_EQ(LocalWindow(), c.completes ? "FinishPopUp" : "GetType");
    EXPECT_EQ(ResourceText(), c.resourceText);
    EXPECT_EQ(KillText(), c.killText);
    // Read from the file by a new service, so this checks what was stored and not the cached
    // record.
    EXPECT_EQ(StoredProgress().ResourceAmount, c.storedResources);
    EXPECT_EQ(StoredProgress().KillsAmount, c.storedKills);
}

// Ten resources are "RRRRRRRRRR", five knock-outs "KKKKK".
INSTANTIATE_TEST_SUITE_P(Quest, QuestEvents,
                         ::testing::Values(QuestCase{"TenthResourceBeforeFifthKillDoesNotComplete",
                                                     "KKKKRRRRRRRRRR", false, "10/10", "4/5", 10, 4},
                                           QuestCase{"FifthKillThenCompletesAndStoresZero", "KKKKRRRRRRRRRRK",
                                                     true, "10/10", "0/5", 0, 0},
                                           QuestCase{"TenthResourceCompletesWhenTheKillsAreIn",
                                                     "KKKKKRRRRRRRRRR", true, "0/10", "5/5", 0, 0},
                                           QuestCase{"ResourcesBeyondTheTargetAreNeitherStoredNorShown",
                                                     "KKKKRRRRRRRRRRRRR", false, "10/10", "4/5", 10, 4},
                                           QuestCase{"KillsBeyondTheTargetAreNeitherStoredNorShown",
                                                     "RRRRKKKKKKKK", false, "4/10", "5/5", 4, 5},
                                           QuestCase{"ResourcesBeyondTheTargetStillCompleteOnce",
                                                     "RRRRRRRRRRRRKKKKK", true, "10/10", "0/5", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second round adds 7 to the stored 3 and 3 to the stored 2, which meets 10 and 5 exactly.
// Counts that began again at zero would leave the finish pop-up closed.
TEST_F(Quest, AfterARestartTheHudShowsTheStoredCountsOfTheLevel) {
    Start();
    PressOk();
    Collect(3);
    Kill(2);
    Restart();
    PressOk();
    EXPECT_EQ(ResourceText(), "3/10");
    EXPECT_EQ(KillText(), "2/5");
    Collect(7);
    Kill(3);
    EXPECT_EQ(LocalWindow(), "FinishPopUp") << "the stored counts count towards the quest";
}

TEST_F(Quest, ASignalBeforeTheHudWasShownCountsOnTheStoredRecord) {
    Start();
    PressOk();
    Collect(4);
    Restart();
    // OK has not been pressed since the restart, so the HUD is not open yet; the signal has to
    // raise the stored 4 to 5 without it.
    Collect(1);
    Kill(1);
    EXPECT_EQ(StoredProgress().ResourceAmount, 5);
    EXPECT_EQ(StoredProgress().KillsAmount, 1);
    PressOk();
    EXPECT_EQ(ResourceText(), "5/10");
    EXPECT_EQ(KillText(), "1/5");
}

// A counter that changes swells and flashes for a moment; at its target it rests in gold, and a new level's
// counters start plain without a bump.
TEST_F(Quest, ACounterBumpsWhenItChangesAndTurnsGoldAtItsTarget) {
    Start();
    PressOk();
    sixages::Text& resources = Game<ResourceView>()->AmountResourceText();
    sixages::Text& kills = Game<ResourceView>()->KilledEnemiesText();
    const CounterBump& bump = *resources.GetSceneObject().GetComponent<CounterBump>();
    const int size = resources.FontSize();
    const Color plain = resources.GetColor();
    Collect(1);
    // Five frames are about 0.08 s, early enough to catch the counter while it is still swollen.
    Frames(5);
    EXPECT_TRUE(bump.IsBumping());
    EXPECT_GT(resources.FontSize(), size);
    // A whole bump length on top of those five frames, so the bump is certainly over.
    Seconds(CounterBump::kSeconds);
    EXPECT_FALSE(bump.IsBumping());
    EXPECT_EQ(resources.FontSize(), size);
    EXPECT_EQ(resources.GetColor(), plain);
    // 1 + 9 reaches the target of 10, so the colour stays gold after the bump has ended.
    Collect(9);
    Seconds(CounterBump::kSeconds);
    EXPECT_EQ(ResourceText(), "10/10");
    EXPECT_EQ(resources.GetColor(), CounterBump::kGold);
    EXPECT_EQ(kills.GetColor(), plain) << "the other counter is short of its target";
    Kill(5);  // completes the level: the next one's HUD shows its new targets
    Seconds(3.0f);
    PressOk();
    Frames(2);
    // The second level asks for 15 resources, so this text also proves that the level changed.
    EXPECT_EQ(ResourceText(), "0/15");
    EXPECT_FALSE(bump.IsBumping());
    EXPECT_EQ(resources.GetColor(), plain);
}

}  // namespace
}  // namespace sixages::game
