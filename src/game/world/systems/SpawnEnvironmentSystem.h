#pragma once
/// SpawnEnvironmentSystem: populates each newly laid-out tile once, right after the bake that took it in,
/// with pickables, enemies and grass from the level's pools.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "game/simulation/SystemKinds.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/TileComponents.h"

namespace sixages::game {

class IGameConfig;
class TileView;

/// Polling. For each baked tile still to be populated, draws the counts from the level's per-tile ranges
/// (minimum included, maximum excluded) and hands pooled entities out: a spot on the navigation surface for
/// pickables and enemies, anywhere on the tile for grass; the tile as parent, a target position and (not for
/// enemies) a target rotation. The entities are listed on the tile, which then leaves the filter. A pool
/// that runs dry ends that kind's placements on the tile, with an error logged.
class SpawnEnvironmentSystem final : public EcsSystem, public IEcsUpdateSystem {
public:
    using Dependencies = di::Deps<IGameConfig>;
    /// Reads the per-tile ranges from `gameConfig` at every population.
    explicit SpawnEnvironmentSystem(std::shared_ptr<IGameConfig> gameConfig);

    /// Populates the waiting tiles in Filter order. std::out_of_range without a level entity or for a level
    /// outside the ranges.
    void Run() override;

private:
    void Populate(Entity tile);
    /// Hands out up to `count` entities of `pool` to spots on the navigation surface of the tile, then
    /// calls `finish` on each; a spot not found skips that one.
    void PlaceOnSurface(Filter& pool, const char* kind, const TileView& tile, Vector3 half, int count,
                        std::vector<Entity>& placed, const std::function<void(Entity)>& finish);
    void PlaceGrass(const TileView& tile, Vector3 half, int count, std::vector<Entity>& placed);
    /// Up to 3 tries: the point of the navigation surface nearest a random spot of the rectangle of half
    /// sizes `halfX`, `halfZ` around `spawnPosition`, 1 unit above it, within 50 units. False with
    /// `position` (0, 0, 0) when every try finds none. [Units: world]
    static bool GetRandomPosition(Vector3 spawnPosition, float halfX, float halfZ, Vector3& position);

    std::shared_ptr<IGameConfig> _gameConfig;
    EcsFilter<Inc<TileBakedComponent, SpawnEnvironmentComponent>, Exc<IsAvailable>> _tiles{this};
    EcsFilter<Inc<EvolutionLevelComponent>> _level{this};
    EcsFilter<Inc<GrassComponent, IsAvailable>> _grasss{this};
    EcsFilter<Inc<EnemyComponent, IsAvailable>> _enemies{this};
    EcsFilter<Inc<PickableComponent, IsAvailable>> _pickables{this};
};

}  // namespace sixages::game
