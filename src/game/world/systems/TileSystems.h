#pragma once
/// Tile streaming: pooled tiles taken to the cells the grid asks for, tiles left behind returned to the pool
/// with what stands on them, the navigation surface rebuilt, and the tile triggers that move the grid.

#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// Once per new tile: every trigger-enter event of its colliders, whatever entered, re-centres the grid on
/// the tile's coordinate at that moment. The subscriptions end when the colliders' objects are destroyed.
class TileCollisionSubscriberSystem final : public ReactiveSystem<IsNewTileComponent> {
protected:
    Filter& ReactiveFilter() override { return *_newTiles; }
    void Execute(Entity entity) override;

private:
    EcsWorld _world{this};
    EcsFilter<Inc<IsNewTileComponent>> _newTiles{this};
};

/// Hangs a new tile's object under the first environment's, keeping its world position, and hides it while
/// it is pooled; keeps the trigger for TileCollisionSubscriberSystem. std::out_of_range without an
/// environment.
class FindNewTilesSystem final : public ReactiveSystem<IsNewTileComponent> {
protected:
    Filter& ReactiveFilter() override { return *_newTiles; }
    bool DeleteEvent() const override { return false; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<IsNewTileComponent>> _newTiles{this};
    EcsFilter<Inc<EnvironmentComponent, LinkComponent>> _environment{this};
};

/// Lays the first pooled tile out at the requested cell, unless a laid-out tile already stands there. With
/// the pool empty the cell stays empty and an error is logged.
class MoveTileSystem final : public ReactiveSystem<TileNewCoordinateComponent> {
protected:
    Filter& ReactiveFilter() override { return *_requests; }
    void Execute(Entity entity) override;

private:
    bool IsLaidOut(const TileNewCoordinateComponent& cell);

    EcsFilter<Inc<TileNewCoordinateComponent>> _requests{this};
    EcsFilter<Inc<TileComponent, TileCoordinateComponent>, Exc<IsAvailable>> _existTile{this};
    EcsFilter<Inc<TileComponent, IsAvailable>> _availableTiles{this};
};

/// Returns every laid-out tile at the requested cell to the pool, with everything that was placed on it; the
/// tile is parked at once, so the bake that follows in the run does not collect its ground.
class RemoveTileSystem final : public ReactiveSystem<RemoveTileBehindComponent> {
protected:
    Filter& ReactiveFilter() override { return *_requests; }
    void Execute(Entity entity) override;

private:
    /// Detaches the listed entities from their parents and returns them to their pools (enemies switched off
    /// and parked once), then empties the lists.
    static void ClearIncludedEntities(TilesEntitiesComponent& tileEntities);

    EcsFilter<Inc<RemoveTileBehindComponent>> _requests{this};
    EcsFilter<Inc<TileCoordinateComponent, LinkComponent, TilesEntitiesComponent>, Exc<IsAvailable>> _tiles{
        this};
};

/// Every frame, once per bake request: rebuilds the first environment's navigation surface synchronously,
/// marks every laid-out tile baked and destroys the request. std::out_of_range without an environment.
class BakeNavMeshSystem final : public EcsSystem, public IEcsUpdateSystem {
public:
    void Run() override;

private:
    EcsFilter<Inc<EnvironmentComponent, LinkComponent>> _environment{this};
    EcsFilter<Inc<TileComponent, LinkComponent>, Exc<IsAvailable>> _tiles{this};
    EcsFilter<Inc<ReadyToBakeComponent>> _ready{this};
};

}  // namespace sixages::game
