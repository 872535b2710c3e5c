/*
 * Runs small systems through a SystemGroup and checks when their fields are bound, how often they
 * are called and what their filters read. The order is Add, then Init, which binds the world and
 * filter fields before calling the systems' own Init, then Run once per frame. Systems log to the
 * global calls vector or keep results in public members for the test to read. OneFrame adds a run
 * entry that strips a component from the entities that have it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/SystemGroup.h"

namespace sixages {
namespace {

struct Counter {
    int value = 0;
};
struct Flash {};
struct Label {
    std::string text;
};

std::vector<std::string> calls;

class CountingSystem final : public EcsSystem, public IEcsInitSystem, public IEcsRunSystem {
public:
    void Init() override {
        calls.push_back("init");
        // Evaluated inside Init, so it is true only if both fields were bound by then and the
        // filter already holds the entity made before group.Init.
        boundAtInit = world_.IsBound() && filter_->GetEntitiesCount() == 1;
    }
    void Run() override {
        calls.push_back("run");
        for (Entity e : filter_->Each()) {
            ++e.Get<Counter>().value;
        }
    }
    bool boundAtInit = false;

private:
    EcsWorld world_{this};
    EcsFilter<Inc<Counter>> filter_{this};
};

// Adds a run entry while the group runs: the new entry waits for the next run.
class GrowingSystem final : public IEcsRunSystem {
public:
    explicit GrowingSystem(SystemGroup& group) : group_(group) {}
    void Run() override {
        calls.push_back("grow");
        if (!grown_) {
            grown_ = true;
            group_.OneFrame<Flash>();
        }
    }

private:
    SystemGroup& group_;
    bool grown_ = false;
};

// Reads components through its Filter's cached slots, and the same through each position's entity.
class SummingSystem final : public EcsSystem, public IEcsRunSystem {
public:
    void Run() override {
        sum = 0;
        read.clear();
        expected.clear();
        for (std::int32_t i = 0; i < counters_->GetEntitiesCount(); ++i) {
            // The result is dropped: the call checks that asking for a tag by position works,
            // although a tag has no data to read.
            counters_.Get<Flash>(i);
            sum += counters_.Get<Counter>(i).value;
            read.push_back(counters_.Get<Label>(i).text + std::to_string(counters_.Get<Counter>(i).value));
            const Entity e = counters_->GetEntity(i);
            expected.push_back(e.Get<Label>().text + std::to_string(e.Get<Counter>().value));
        }
    }
    int sum = 0;
    std::vector<std::string> read;
    std::vector<std::string> expected;

private:
    EcsFilter<Inc<Label, Counter, Flash>> counters_{this};
};

class SystemGroupTest : public ::testing::Test {
protected:
    // The log is global and would otherwise carry lines over from the previous test.
    void SetUp() override { calls.clear(); }
    // Declared before the group, which is built on it, and so destroyed after it.
    World world;
    SystemGroup group{world};
};

TEST_F(SystemGroupTest, BindsFieldsBeforeInitAndRunsASystemOncePerListing) {
    Entity e = world.NewEntity();
    e.Get<Counter>();
    auto system = std::make_shared<CountingSystem>();
    group.Add(system).Add(system);
    group.Init();
    EXPECT_TRUE(system->boundAtInit);
    group.Run();
    // Adding one system twice makes two entries, so both Init and Run reach it twice and the
    // counter ends at 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "init", "run", "run"}));
    EXPECT_EQ(e.Get<Counter>().value, 2);
    EXPECT_EQ(group.RunEntriesCount(), 2);
}

TEST_F(SystemGroupTest, TakesTheNumberOfRunEntriesWhenTheRunStarts) {
    group.Add(std::make_shared<GrowingSystem>(group));
    group.Init();
    Entity e = world.NewEntity();
    // Keeps the entity alive once Flash is removed, so that Has can still be asked of it.
    e.Get<Counter>();
    e.Get<Flash>();
    group.Run();
    // The removal entry was added during this run, which had already fixed its number of entries,
    // so Flash survives until the next one.
    EXPECT_TRUE(e.Has<Flash>());
    group.Run();
    EXPECT_FALSE(e.Has<Flash>());
}

// The field is bound before any pool exists; entities then come, leave (moving the last one into the
// gap) and reuse freed slots, and every position still reads its own entity's components.
TEST_F(SystemGroupTest, FilterFieldReadsComponentsOfEachPosition) {
    auto summing = std::make_shared<SummingSystem>();
    group.Add(summing);
    group.Init();
    std::vector<Entity> entities;
    for (int v : {3, 4, 5, 6}) {
        Entity e = entities.emplace_back(world.NewEntity());
        e.Get<Counter>().value = v;
        e.Get<Label>().text = "e" + std::to_string(v) + "=";
        if (v != 4) e.Get<Flash>();
    }
    group.Run();
    // 3 + 5 + 6; the entity with 4 has no Flash and does not match.
    EXPECT_EQ(summing->sum, 14);

    entities[0].Del<Label>();
    Entity late = world.NewEntity();
    late.Get<Label>().text = "late=";
    late.Get<Counter>().value = 7;
    late.Get<Flash>();
    group.Run();
    EXPECT_EQ(summing->sum, 18);
    EXPECT_EQ(summing->read, summing->expected);
    // The filter held 3, 5, 6. Losing 3 moves the last one, 6, into its place, and the late entity
    // joins at the end: 6, 5, 7, with sum 18.
    EXPECT_EQ(summing->read, (std::vector<std::string>{"e6=6", "e5=5", "late=7"}));
}

TEST_F(SystemGroupTest, OneFrameRemovalFreesEntitiesLeftEmpty) {
    group.OneFrame<Flash>();
    group.Init();
    Entity event = world.NewEntity();
    event.Get<Flash>();
    Entity keeper = world.NewEntity();
    keeper.Get<Flash>();
    keeper.Get<Counter>();
    group.Run();
    // Flash was its sole component, so removing it destroys the entity; keeper still has its
    // Counter.
    EXPECT_FALSE(event.IsAlive());
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_FALSE(keeper.Has<Flash>());
}

}  // namespace
}  // namespace sixages
