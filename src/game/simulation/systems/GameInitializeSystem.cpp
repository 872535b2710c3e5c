#include "game/simulation/systems/GameInitializeSystem.h"

#include "game/simulation/GameExtensions.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {

GameInitializeSystem::GameInitializeSystem(std::shared_ptr<IGameConfig> gameCfg,
                                           std::shared_ptr<ICommonParamsBase> commonParamsBase)
    : _gameCfg(std::move(gameCfg)), _commonParamsBase(std::move(commonParamsBase)) {}

void GameInitializeSystem::Init() {
    if (LoadGame()) {
        return;
    }
    GameExtensions::CreateCamera(*_world);
    CreateTimer();
    CreateEvolutionEntity();
}

bool GameInitializeSystem::LoadGame() {
    _world->NewEntity().Get<GameStageComponent>().Value = EGameStage::Pause;
    return RestoreSavedGame();
}

bool GameInitializeSystem::RestoreSavedGame() { return false; }

void GameInitializeSystem::CreateTimer() {
    Entity timer = _world->NewEntity();
    timer.Get<TimerComponent>();
    timer.Get<UIdComponent>().Value = UidGenerator::Next();
}

void GameInitializeSystem::CreateEvolutionEntity() {
    _world->NewEntity().Get<CreateNewEvolutionComponent>();
    _world->NewEntity().Get<EvolutionLevelComponent>().Level = 0;
}

}  // namespace sixages::game
