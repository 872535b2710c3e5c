#pragma once
/// GameInitializeSystem: at the start of the game scene, restores a saved game or creates a new one.

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/ecs/System.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/save/DataServices.h"

namespace sixages::game {

class IGameConfig;
class ICommonParamsBase;
class IPrefabsBase;
struct CommonPlayerData;
struct GameState;

/// Init-phase only. A new game gets the camera, the timer and the evolution start; a restored game gets
/// its saved entities, with the camera tag on the "MainCamera" record and, unless a restored entity
/// already is one, the evolution entity and its start event, so that the level is built and play goes on;
/// a saved player place goes onto the evolution entity as PlayerPlaceComponent.
/// A saved game that cannot be restored (a template the prefabs base does not know, no "MainCamera" record,
/// a clock outside 23:59:59, a position or rotation that is not finite) is found before any entity is made:
/// it is set aside through the saved-game service and a new game starts.
class GameInitializeSystem final : public EcsSystem, public IEcsInitSystem {
public:
    using Dependencies = di::Deps<IGameStateService<GameState>, IGameConfig, ICommonParamsBase,
                                  ICommonPlayerDataService<CommonPlayerData>, IPrefabsBase>;
    GameInitializeSystem(std::shared_ptr<IGameStateService<GameState>> generalState,
                         std::shared_ptr<IGameConfig> gameCfg,
                         std::shared_ptr<ICommonParamsBase> commonParamsBase,
                         std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                         std::shared_ptr<IPrefabsBase> prefabsBase);

    /// LoadGame; unless it restored something, the camera, timer and evolution entities of a new game.
    void Init() override;
    /// Creates the stage entity (Pause), then restores the saved game and, when no restored entity is the
    /// evolution entity, creates it with its start event; true when it restored entities.
    bool LoadGame();
    /// The timer entity: a zero clock, then a fresh uid.
    void CreateTimer();
    /// An event entity asking for the evolution's level, and the evolution entity at level 0.
    void CreateEvolutionEntity();

private:
    /// One new entity per saved record, in list order; false (a new game) when the list is null or empty,
    /// or when it cannot be restored (then it is set aside).
    bool RestoreSavedGame();
    /// Why `state` cannot be restored; empty when it can.
    std::string Unrestorable(const GameState& state) const;

    std::shared_ptr<IGameStateService<GameState>> _generalState;
    EcsWorld _world{this};
    EcsFilter<Inc<EvolutionLevelComponent>> _evolutions{this};
    std::shared_ptr<IGameConfig> _gameCfg;
    std::shared_ptr<ICommonParamsBase> _commonParamsBase;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> commonData;
    std::shared_ptr<IPrefabsBase> _prefabsBase;
};

}  // namespace sixages::game
