// The saved format holds only the records' few components, so a restored game would lack the evolution
// entity and the camera tag: without them no level is built and the camera systems find no camera. Both
// are added after the records, the same way a new game creates them, without changing what a save writes.
#include "game/simulation/systems/GameInitializeSystem.h"

#include "game/simulation/GameExtensions.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/GameState.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {
GameInitializeSystem::GameInitializeSystem(
    std::shared_ptr<IGameStateService<GameState>> generalState, std::shared_ptr<IGameConfig> gameCfg,
    std::shared_ptr<ICommonParamsBase> commonParamsBase,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData)
    : _generalState(std::move(generalState)),
      _gameCfg(std::move(gameCfg)),
      _commonParamsBase(std::move(commonParamsBase)),
      commonData(std::move(playerData)) {}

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
    if (!RestoreSavedGame()) {
        return false;
    }
    if (_evolutions->GetEntitiesCount() == 0) {
        CreateEvolutionEntity();
    }
    return true;
}

bool GameInitializeSystem::RestoreSavedGame() {
    const std::shared_ptr<GameState> state = _generalState->GetData();
    if (state == nullptr || state->IsNewGame()) {
        return false;
    }
    for (const SaveState& record : *state->SaveState) {
        const Entity entity = _world->NewEntity();
        record.ReadState(entity);
        if (record.Prefab == GameExtensions::kCameraPrefab) {
            GameExtensions::GetAndFire<CameraComponent>(entity);
        }
    }
    return true;
}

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
