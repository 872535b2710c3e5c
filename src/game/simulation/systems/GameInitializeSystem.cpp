// The saved format holds only the records' few components, so a restored game would lack the evolution
// entity and the camera tag: without them no level is built and the camera systems find no camera. Both
// are added after the records, the same way a new game creates them, without changing what a save writes.
// The player is not among the records (a level builds it anew); its saved place rides on the evolution
// entity to the level's construction, which lays the tiles around it and hands it to the new player.
//
// A saved world is checked whole before the first entity is made: one that failed half-way would leave a
// World the systems cannot run (no camera, a view that cannot be made), and the clock's fields are summed
// into seconds, which overflows for minutes near the int range. A state that fails goes aside, not away.
#include "game/simulation/systems/GameInitializeSystem.h"

#include <cmath>
#include <stdexcept>

#include "game/simulation/GameExtensions.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/GameState.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

bool InClock(const Timer& timer) {
    return timer.Hours >= 0 && timer.Hours < 24 && timer.Minutes >= 0 && timer.Minutes < 60 && timer.Seconds >= 0 &&
           timer.Seconds < 60;
}

bool Finite(const SaveState& record) {
    const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
    return (!record.Position || finite(record.Position->x, record.Position->y, record.Position->z)) &&
           (!record.Rotation || finite(record.Rotation->x, record.Rotation->y, record.Rotation->z, record.Rotation->w));
}

}  // namespace

GameInitializeSystem::GameInitializeSystem(
    std::shared_ptr<IGameStateService<GameState>> generalState, std::shared_ptr<IGameConfig> gameCfg,
    std::shared_ptr<ICommonParamsBase> commonParamsBase,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
    std::shared_ptr<IPrefabsBase> prefabsBase)
    : _generalState(std::move(generalState)),
      _gameCfg(std::move(gameCfg)),
      _commonParamsBase(std::move(commonParamsBase)),
      commonData(std::move(playerData)),
      _prefabsBase(std::move(prefabsBase)) {}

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
    if (const std::optional<PlayerPlace>& place = _generalState->GetData()->Player) {
        _evolutions->GetEntity(0).Get<PlayerPlaceComponent>().Value = *place;
    }
    return true;
}

bool GameInitializeSystem::RestoreSavedGame() {
    const std::shared_ptr<GameState> state = _generalState->GetData();
    if (state == nullptr || state->IsNewGame()) {
        return false;
    }
    if (const std::string fault = Unrestorable(*state); !fault.empty()) {
        _generalState->SetAside(fault + "; starting a new game");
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

std::string GameInitializeSystem::Unrestorable(const GameState& state) const {
    bool camera = false;
    for (std::size_t index = 0; index < state.SaveState->size(); ++index) {
        const SaveState& record = (*state.SaveState)[index];
        const std::string at = "SaveState[" + std::to_string(index) + "]";
        if (record.Prefab) {
            try {
                _prefabsBase->Get(*record.Prefab);
            } catch (const std::runtime_error& unknown) {
                return at + ".Prefab: " + unknown.what();
            }
            camera = camera || *record.Prefab == GameExtensions::kCameraPrefab;
        }
        if (record.Timer && !InClock(*record.Timer)) {
            return at + ".Timer is not a time of day from 00:00:00 to 23:59:59";
        }
        if (!Finite(record)) {
            return at + ": a position or rotation is not a finite number";
        }
    }
    return camera ? std::string() : std::string("no record is the camera (\"") + GameExtensions::kCameraPrefab + "\")";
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
