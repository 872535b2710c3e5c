#pragma once
/// GameInitializeSystem: at the start of the game scene, restores a saved game or creates a new one.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/ecs/System.h"

namespace sixages::game {

class IGameConfig;
class ICommonParamsBase;

/// Init-phase only. A new game gets the camera, the timer and the evolution start.
class GameInitializeSystem final : public EcsSystem, public IEcsInitSystem {
public:
    using Dependencies = di::Deps<IGameConfig, ICommonParamsBase>;
    GameInitializeSystem(std::shared_ptr<IGameConfig> gameCfg, std::shared_ptr<ICommonParamsBase> commonParamsBase);

    /// LoadGame; unless it restored something, the camera, timer and evolution entities of a new game.
    void Init() override;
    /// Creates the stage entity (Pause), then restores the saved game; true when it restored entities.
    bool LoadGame();
    /// The timer entity: a zero clock, then a fresh uid.
    void CreateTimer();
    /// An event entity asking for the evolution's level, and the evolution entity at level 0.
    void CreateEvolutionEntity();

private:
    /// Restores the saved entities; false (a new game) until the saved-game service exists.
    bool RestoreSavedGame();

    EcsWorld _world{this};
    std::shared_ptr<IGameConfig> _gameCfg;
    std::shared_ptr<ICommonParamsBase> _commonParamsBase;
};

}  // namespace sixages::game
