#pragma once
/// EvolutionInitializeSystem: builds the level of the current evolution: its environment, the pools of
/// tiles, pickables, grass and enemies, the player, the camera's hand-over and look, and the first block.

#include <memory>

#include "engine/di/Deps.h"
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/save/DataServices.h"

namespace sixages::game {

class IGameConfig;
struct CommonPlayerData;

/// Reactive on CreateNewEvolutionComponent; the triggering entity is not otherwise used. Builds the level
/// of CommonPlayerData.CurrentLevel and writes that level into the evolution entity. Creates entities only:
/// their scene objects come from the fabric base in the next run. 15 tiles; the other pools hold ten times
/// the level's per-tile maximum of their kind, read from the configuration at each use. The first block is
/// laid around (0, 0), or, when the evolution entity carries a restored PlayerPlaceComponent, around its
/// tile, and the place moves onto the new player.
class EvolutionInitializeSystem final : public ReactiveSystem<CreateNewEvolutionComponent> {
public:
    using Dependencies = di::Deps<IGameConfig, ICommonPlayerDataService<CommonPlayerData>>;
    /// Reads the counts and looks from `gameConfig` and the level from `commonData` at every build.
    EvolutionInitializeSystem(std::shared_ptr<IGameConfig> gameConfig,
                              std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> commonData);

protected:
    Filter& ReactiveFilter() override { return *_evolutions; }
    /// Builds the level. std::out_of_range without an evolution entity or linked camera, or for a level
    /// outside the configuration's arrays; std::runtime_error when the camera's view is not a CameraView.
    void Execute(Entity entity) override;

private:
    void CreateTiles(int currentLevel);
    void CreatePickableAndGrass(int currentLevel);
    void CreateEnemies(int currentLevel);
    void LayFirstBlock(Entity evolution, Entity player);

    std::shared_ptr<IGameConfig> _gameConfig;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _commonData;
    EcsWorld _world{this};
    EcsFilter<Inc<CreateNewEvolutionComponent>> _evolutions{this};
    EcsFilter<Inc<EvolutionLevelComponent>> _level{this};
    EcsFilter<Inc<CameraComponent, LinkComponent>> _camera{this};
};

}  // namespace sixages::game
