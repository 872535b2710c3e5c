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

std::vector<std::string> calls;

class CountingSystem final : public EcsSystem, public IEcsInitSystem, public IEcsRunSystem {
public:
    void Init() override {
        calls.push_back("init");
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

// Reads components through its Filter's cached slots.
class SummingSystem final : public EcsSystem, public IEcsRunSystem {
public:
    void Run() override {
        sum = 0;
        for (std::int32_t i = 0; i < counters_->GetEntitiesCount(); ++i) {
            counters_.Get<Flash>(i);
            sum += counters_.Get<Counter>(i).value;
        }
    }
    int sum = 0;

private:
    EcsFilter<Inc<Counter, Flash>> counters_{this};
};

class SystemGroupTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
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
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "init", "run", "run"}));
    EXPECT_EQ(e.Get<Counter>().value, 2);
    EXPECT_EQ(group.RunEntriesCount(), 2);
}

TEST_F(SystemGroupTest, TakesTheNumberOfRunEntriesWhenTheRunStarts) {
    group.Add(std::make_shared<GrowingSystem>(group));
    group.Init();
    Entity e = world.NewEntity();
    e.Get<Counter>();
    e.Get<Flash>();
    group.Run();
    EXPECT_TRUE(e.Has<Flash>());
    group.Run();
    EXPECT_FALSE(e.Has<Flash>());
}

TEST_F(SystemGroupTest, FilterFieldReadsComponentsOfEachPosition) {
    auto summing = std::make_shared<SummingSystem>();
    group.Add(summing);
    group.Init();
    for (int v : {3, 4, 5}) {
        Entity e = world.NewEntity();
        e.Get<Counter>().value = v;
        if (v != 4) e.Get<Flash>();
    }
    group.Run();
    EXPECT_EQ(summing->sum, 8);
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
    EXPECT_FALSE(event.IsAlive());
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_FALSE(keeper.Has<Flash>());
}

}  // namespace
}  // namespace sixages
