/*
 * Checks how requests become the current game stage and how marked entities are removed. A request
 * is either a separate entity with NewStageComponent or a ChangeStageComponent placed on the stage
 * entity by SetStage. One run of the group applies it and removes the request.
 */
#include <gtest/gtest.h>

#include "engine/ecs/SystemGroup.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/systems/StageSystems.h"

namespace sixages::game {
namespace {

class StageSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        group.Add(std::make_shared<ChangeGameStateSystem>())
            .Add(std::make_shared<GameStageSystem>())
            .Add(std::make_shared<CleanUpSystem>());
        group.Init();
        stage = world.NewEntity();
        stage.Get<GameStageComponent>().Value = EGameStage::Pause;
    }
    World world;
    SystemGroup group{world};
    Entity stage;
};

TEST_F(StageSystemsTest, TwoNewStageEventsInOneRunLeaveTheLaterValue) {
    Entity play = world.NewEntity();
    play.Get<NewStageComponent>().Value = EGameStage::Play;
    // Created after the Play request and so handled after it, which makes Stop the value that
    // remains.
    Entity stop = world.NewEntity();
    stop.Get<NewStageComponent>().Value = EGameStage::Stop;
    group.Run();
    EXPECT_EQ(stage.Get<GameStageComponent>().Value, EGameStage::Stop);
    // The request was the only component on these entities, so they vanish once it is consumed.
    EXPECT_FALSE(play.IsAlive());
    EXPECT_FALSE(stop.IsAlive());
}

TEST_F(StageSystemsTest, SetStageRequestsAChangeOnTheStageEntity) {
    EXPECT_EQ(EcsExtensions::GetGameStage(world), stage);
    EcsExtensions::SetStage(world, EGameStage::Play);
    EXPECT_EQ(stage.Get<ChangeStageComponent>().Value, EGameStage::Play);
    group.Run();
    EXPECT_EQ(stage.Get<GameStageComponent>().Value, EGameStage::Play);
    EXPECT_FALSE(stage.Has<ChangeStageComponent>());
}

TEST_F(StageSystemsTest, CleanUpDestroysMarkedEntities) {
    Entity doomed = world.NewEntity();
    // This makes a second entity with a stage, so the final count of 1 shows that the destroyed
    // one also left the filter.
    doomed.Get<GameStageComponent>();
    doomed.Get<IsDestroyedComponent>();
    group.Run();
    EXPECT_FALSE(doomed.IsAlive());
    EXPECT_EQ(world.GetFilter<Inc<GameStageComponent>>().GetEntitiesCount(), 1);
}

}  // namespace
}  // namespace sixages::game
