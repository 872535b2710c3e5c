/*
 * Two routes set the stage: a NewStageComponent's value goes to all stage entities, while a
 * ChangeStageComponent sits on a stage entity and changes that one alone.
 */
#include "game/simulation/systems/StageSystems.h"

namespace sixages::game {

void ChangeGameStateSystem::Execute(Entity entity) {
    const EGameStage stage = entity.Get<NewStageComponent>().Value;
    for (std::int32_t i = 0; i < _gameStage->GetEntitiesCount(); ++i) {
        _gameStage.Get<GameStageComponent>(i).Value = stage;
    }
}

void GameStageSystem::Execute(Entity entity) {
    const EGameStage stage = entity.Get<ChangeStageComponent>().Value;
    entity.Get<GameStageComponent>().Value = stage;
}

}  // namespace sixages::game
