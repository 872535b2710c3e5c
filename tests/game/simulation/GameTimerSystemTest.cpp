/*
 * Drives the game clock frame by frame through the bootstrap and checks when it advances, how
 * fast, and when it reports a whole second. Each frame sets the time step with Time::BeginFrame
 * and then calls Tick; listeners on the timer entity collect the seconds reported. Stage and timer
 * entities must exist before Initialize, since that is when the system takes its starting time
 * from a timer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/simulation/EcsMainBootstrap.h"
#include "game/simulation/components/ListenerComponents.h"
#include "game/simulation/components/TimerTickEventComponent.h"
#include "game/simulation/systems/GameTimerSystem.h"

namespace sixages::game {
namespace {

// The clock as the bootstrap runs it: listed in the init and the update lists.
class GameTimerSystemTest : public ::testing::Test {
protected:
    // Time is global, so it is reset to keep the frames of one test out of the next.
    void SetUp() override { Time::Reset(); }
    Entity AddStage(EGameStage stage) {
        Entity e = world->NewEntity();
        e.Get<GameStageComponent>().Value = stage;
        return e;
    }
    Entity AddTimer(Timer value) {
        Entity e = world->NewEntity();
        e.Get<TimerComponent>().Value = value;
        return e;
    }
    void Start() { bootstrap.Initialize(); }
    // Runs frames of `dt`; returns the seconds of the tick events seen, in order.
    std::vector<int> Frames(int count, float dt, Entity timer) {
        std::vector<int> ticks;
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(dt);
            // The action holds a reference to the local vector and is good only during this call.
            // A later call with the same timer replaces it before its first Tick.
            timer.Get<ListenerComponent<Timer>>().Action = [&](Timer t) { ticks.push_back(t.ToInt()); };
            bootstrap.Tick();
        }
        return ticks;
    }
    std::shared_ptr<World> world = std::make_shared<World>();
    std::shared_ptr<GameTimerSystem> timerSystem = std::make_shared<GameTimerSystem>(nullptr);
    EcsMainBootstrap bootstrap{world, {timerSystem}, {timerSystem}};
};

TEST_F(GameTimerSystemTest, RestoredClockContinuesAndTicksOnTheNextWholeSecond) {
    AddStage(EGameStage::Play);
    // The arguments are minutes, seconds, hours, so this is 1 h 2 min 3 s, or 3723 s. After 59
    // frames of 1/60 s the clock is at about 3723.98 and silent; two more take it past 3724. The
    // event reads 124 because ToInt gives 2 * 60 + 4 without the hour.
    Entity timer = AddTimer(Timer(2, 3, 1));
    Start();
    EXPECT_TRUE(Frames(59, 1.0f / 60.0f, timer).empty()) << "no tick until 3724 s";
    EXPECT_EQ(Frames(2, 1.0f / 60.0f, timer), std::vector<int>{124});
    // The clock has run about 1/60 s past 3724, but the timer component holds whole seconds only.
    EXPECT_EQ(timer.Get<TimerComponent>().Value.ToFloat(), 3724.0f);
}

TEST_F(GameTimerSystemTest, MultiplierScalesTheClockAndZeroOrAbsentCountsAsOne) {
    struct Case {
        int multiplier;  // -1: no component
        int expectedSeconds;
    };
    // Twenty frames of 0.1 s make 2 s, so a multiplier of 3 gives 6. Zero does not stop the clock:
    // it gives the same 2 s as having no multiplier.
    for (const Case c : {Case{3, 6}, Case{0, 2}, Case{-1, 2}}) {
        Time::Reset();
        auto w = std::make_shared<World>();
        // Each case has its own world, system and bootstrap, so no time cached by a system reaches
        // the next case.
        auto system = std::make_shared<GameTimerSystem>(nullptr);
        EcsMainBootstrap b{w, {system}, {system}};
        w->NewEntity().Get<GameStageComponent>().Value = EGameStage::Play;
        Entity timer = w->NewEntity();
        timer.Get<TimerComponent>();
        if (c.multiplier >= 0) timer.Get<MultiplierComponent>().Value = c.multiplier;
        b.Initialize();
        for (int i = 0; i < 20; ++i) {
            Time::BeginFrame(0.1f);
            b.Tick();
        }
        EXPECT_EQ(timer.Get<TimerComponent>().Value.ToInt(), c.expectedSeconds) << c.multiplier;
    }
}

TEST_F(GameTimerSystemTest, AnyStageOtherThanPlayStopsTheClock) {
    for (EGameStage other : {EGameStage::Pause, EGameStage::DayEnd, EGameStage::Stop}) {
        Time::Reset();
        auto w = std::make_shared<World>();
        auto system = std::make_shared<GameTimerSystem>(nullptr);
        EcsMainBootstrap b{w, {system}, {system}};
        w->NewEntity().Get<GameStageComponent>().Value = EGameStage::Play;
        // The world now holds a Play stage and a second one. The Play stage does not outweigh the
        // other: 30 frames of 0.1 s would otherwise show about 3 s.
        w->NewEntity().Get<GameStageComponent>().Value = other;
        Entity timer = w->NewEntity();
        timer.Get<TimerComponent>();
        b.Initialize();
        for (int i = 0; i < 30; ++i) {
            Time::BeginFrame(0.1f);
            b.Tick();
        }
        EXPECT_EQ(timer.Get<TimerComponent>().Value.ToFloat(), 0.0f);
    }
}

TEST_F(GameTimerSystemTest, TickEventLastsToTheEndOfTheRunAndInitTakesTheLastTimer) {
    AddStage(EGameStage::Play);
    Entity first = AddTimer(Timer(0, 10, 0));
    Entity second = AddTimer(Timer(0, 40, 0));
    Start();
    // Init took 40 s from the second timer; Run advances only the first, starting from 40 s.
    EXPECT_TRUE(Frames(1, 0.5f, first).empty()) << "40 s was cached by Init";
    EXPECT_EQ(first.Get<TimerComponent>().Value.ToInt(), 40);
    // The cached 40 s became 40.5 in the first frame, which crosses no whole second. This frame
    // brings it to 41.5, so 41 is reported once.
    EXPECT_EQ(Frames(1, 1.0f, first), std::vector<int>{41});
    EXPECT_EQ(second.Get<TimerComponent>().Value.ToInt(), 40) << "only the first timer runs";
    EXPECT_FALSE(first.Has<TimerTickEventComponent>()) << "one-frame";
}

}  // namespace
}  // namespace sixages::game
