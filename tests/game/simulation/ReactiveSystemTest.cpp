/*
 * Pins down how a reactive system treats its trigger components: which entities it visits in a
 * run, in what order, and when the trigger is removed. The probe systems record each entity they
 * execute, and tests change their hooks to add triggers, refuse entities or throw in the middle of
 * a run. Entities that enter a filter while it is being walked are held back until it is unlocked.
 * Init has to come before the first Run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/ecs/SystemGroup.h"
#include "game/simulation/ReactiveSystem.h"

namespace sixages::game {
namespace {

struct Trigger {};
struct Second {};
// Gives an entity a component besides its trigger, so that it stays alive when the trigger is
// removed.
struct Payload {
    int value = 0;
};

// A reactive system whose hooks are set by each test.
template <class T>
class ProbeSystem final : public ReactiveSystem<T> {
public:
    std::function<void(Entity)> onExecute = [](Entity) {};
    std::function<bool(Entity)> pass = [](Entity) { return true; };
    bool deleteEvent = true;
    std::vector<Entity> executed;

protected:
    Filter& ReactiveFilter() override { return *filter_; }
    bool EntityFilter(Entity e) override { return pass(e); }
    bool DeleteEvent() const override { return deleteEvent; }
    void Execute(Entity e) override {
        // Recorded before the hook runs, so an entity whose hook throws is in the list as well.
        executed.push_back(e);
        onExecute(e);
    }

private:
    EcsFilter<Inc<T>> filter_{this};
};

// Reacts to two triggers with one Execute. The flag tells them apart: true for entities from the
// Trigger filter, false for those from the Second filter.
class PairSystem final : public ReactiveSystem<Trigger, Second> {
public:
    std::vector<std::pair<Entity, bool>> executed;

protected:
    Filter& ReactiveFilter() override { return *first_; }
    Filter& ReactiveFilter2() override { return *second_; }
    void Execute(Entity e, bool added) override { executed.emplace_back(e, added); }

private:
    EcsFilter<Inc<Trigger>> first_{this};
    EcsFilter<Inc<Second>> second_{this};
};

class ReactiveSystemTest : public ::testing::Test {
protected:
    // Returns the same pointer that went into the group, so a test can go on changing the hooks of
    // a system already added.
    template <class S>
    std::shared_ptr<S> AddSystem(std::shared_ptr<S> system) {
        group.Add(system);
        return system;
    }
    Entity WithTrigger() {
        Entity e = world.NewEntity();
        e.Get<Payload>();
        e.Get<Trigger>();
        return e;
    }
    World world;
    SystemGroup group{world};
};

TEST_F(ReactiveSystemTest, EmptyTriggerFilterCallsNothingAndLeavesTheFilterUnlocked) {
    auto probe = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    group.Init();
    group.Run();
    EXPECT_TRUE(probe->executed.empty());
    EXPECT_FALSE(world.GetFilter<Inc<Trigger>>().IsLocked());
}

TEST_F(ReactiveSystemTest, HandlesEveryTriggeredEntityInFilterOrderAndConsumesTheTrigger) {
    auto probe = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    group.Init();
    Entity second = world.NewEntity();
    Entity first = WithTrigger();
    // The entity created first gets its trigger last. The expected order {first, second} therefore
    // follows entry into the filter, not creation.
    second.Get<Trigger>();
    group.Run();
    EXPECT_EQ(probe->executed, (std::vector<Entity>{first, second}));
    EXPECT_FALSE(first.Has<Trigger>());
    EXPECT_FALSE(second.IsAlive()) << "an event entity with only its trigger goes with the trigger";
    EXPECT_TRUE(first.IsAlive());
}

TEST_F(ReactiveSystemTest, TriggerReAddedInsideExecuteIsRemovedBySameVisit) {
    auto probe = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    // The trigger is still present while Execute runs, so Get adds no second one. The removal
    // after Execute takes it away, and the second run finds nothing.
    probe->onExecute = [](Entity e) { e.Get<Trigger>(); };
    group.Init();
    Entity e = WithTrigger();
    group.Run();
    EXPECT_FALSE(e.Has<Trigger>());
    group.Run();
    EXPECT_EQ(probe->executed.size(), 1u);
}

TEST_F(ReactiveSystemTest, TriggerAddedByLaterSystemWaitsForTheNextRun) {
    auto early = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    auto late = AddSystem(std::make_shared<ProbeSystem<Payload>>());
    // Payload is the trigger of the late system. Keeping it leaves the entity alive and lets the
    // late system add Trigger, after the early system has already had its turn.
    late->deleteEvent = false;
    late->onExecute = [](Entity e) { e.Get<Trigger>(); };
    group.Init();
    Entity e = world.NewEntity();
    e.Get<Payload>();
    group.Run();
    EXPECT_TRUE(early->executed.empty());
    EXPECT_TRUE(e.Has<Trigger>());
    group.Run();
    EXPECT_EQ(early->executed, (std::vector<Entity>{e}));
}

TEST_F(ReactiveSystemTest, EntityEnteringDuringTheRunIsVisitedNextRun) {
    auto probe = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    Entity newcomer = world.NewEntity();
    newcomer.Get<Payload>();
    // The filter is locked while the probe walks it, so the newcomer has the component at once but
    // joins the filter only after the walk.
    probe->onExecute = [&](Entity) { newcomer.Get<Trigger>(); };
    group.Init();
    Entity e = WithTrigger();
    group.Run();
    EXPECT_EQ(probe->executed, (std::vector<Entity>{e}));
    EXPECT_TRUE(newcomer.Has<Trigger>());
    group.Run();
    EXPECT_EQ(probe->executed, (std::vector<Entity>{e, newcomer}));
}

TEST_F(ReactiveSystemTest, TriggerFailingEntityFilterIsStillRemoved) {
    auto probe = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    // Refusing an entity skips Execute but not the removal, so a refused trigger does not come
    // back in the next run.
    probe->pass = [](Entity) { return false; };
    group.Init();
    Entity e = WithTrigger();
    group.Run();
    EXPECT_TRUE(probe->executed.empty());
    EXPECT_FALSE(e.Has<Trigger>());
}

TEST_F(ReactiveSystemTest, KeptTriggerIsSeenAgainByTheNextRun) {
    auto probe = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    // With removal switched off nothing else takes the trigger away, so the same entity is
    // executed once per run.
    probe->deleteEvent = false;
    group.Init();
    Entity e = WithTrigger();
    group.Run();
    group.Run();
    EXPECT_EQ(probe->executed, (std::vector<Entity>{e, e}));
}

TEST_F(ReactiveSystemTest, ThrowingExecuteKeepsTriggersOfCurrentAndUnvisitedEntitiesAndUnlocks) {
    auto probe = AddSystem(std::make_shared<ProbeSystem<Trigger>>());
    group.Init();
    // Visited in this order: a finishes and loses its trigger, b throws before its trigger is
    // removed, and c is never reached.
    Entity a = WithTrigger();
    Entity b = WithTrigger();
    Entity c = WithTrigger();
    Entity late = world.NewEntity();
    late.Get<Payload>();
    probe->onExecute = [&](Entity e) {
        late.Get<Trigger>();  // deferred while locked, applied at unlock
        if (e == b) throw std::runtime_error("boom");
    };
    EXPECT_THROW(group.Run(), std::runtime_error);
    Filter& filter = world.GetFilter<Inc<Trigger>>();
    EXPECT_FALSE(filter.IsLocked());
    EXPECT_FALSE(a.Has<Trigger>());
    EXPECT_TRUE(b.Has<Trigger>());
    EXPECT_TRUE(c.Has<Trigger>());
    // The count starts at 3, loses a and gains the late entity, so both changes made during the
    // lock were applied even though the run ended in an exception.
    EXPECT_EQ(filter.GetEntitiesCount(), 3) << "b, c and the late arrival";

    probe->onExecute = [](Entity) {};
    probe->executed.clear();
    group.Run();
    // The interrupted work is picked up again: b, c and the late entity are each executed once,
    // and the filter ends empty.
    EXPECT_EQ(probe->executed.size(), 3u);
    EXPECT_TRUE(filter.IsEmpty());
}

TEST_F(ReactiveSystemTest, TwoTriggerSystemExecutesAddedBeforeRemovedInOneRun) {
    auto pair = AddSystem(std::make_shared<PairSystem>());
    group.Init();
    Entity e = world.NewEntity();
    e.Get<Payload>();
    // Second is added before Trigger, so the expected order of true then false comes from the
    // system, not from the order of adding.
    e.Get<Second>();
    e.Get<Trigger>();
    group.Run();
    EXPECT_EQ(pair->executed, (std::vector<std::pair<Entity, bool>>{{e, true}, {e, false}}));
    EXPECT_FALSE(e.Has<Trigger>());
    EXPECT_FALSE(e.Has<Second>());
}

}  // namespace
}  // namespace sixages::game
