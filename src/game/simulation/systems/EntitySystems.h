#pragma once
/// Systems around entity views: creating them, parking pooled ones, availability listeners, pausing.

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "game/simulation/EventComponents.h"
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/SpawnService.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// Creates the scene object of an entity that got a PrefabComponent, links both ways; an entity carrying a
/// restored PlayerPlaceComponent has its view stood at that place (when the view is IPlaceable) and loses
/// the component.
class InstantiateSystem final : public ReactiveSystem<EventAddComponent<PrefabComponent>> {
public:
    using Dependencies = di::Deps<ISpawnService<Entity, ILinkable>>;
    explicit InstantiateSystem(std::shared_ptr<ISpawnService<Entity, ILinkable>> spawnService)
        : _spawnService(std::move(spawnService)) {}

protected:
    Filter& ReactiveFilter() override { return *_prefabAdded; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<ISpawnService<Entity, ILinkable>> _spawnService;
    EcsFilter<Inc<EventAddComponent<PrefabComponent>>> _prefabAdded{this};
};

/// Where pooled views are parked, far from play. [Units: world]
inline constexpr Vector3 kParkingPosition{10000.0f, 0.0f, 0.0f};

/// Parks pooled views at kParkingPosition: non-enemies every frame, enemies once when marked.
class MoveAvailableSystem final : public EcsSystem, public IEcsUpdateSystem {
public:
    void Run() override;

private:
    EcsFilter<Inc<IsAvailable, LinkComponent>, Exc<EnemyComponent>> _available{this};
    EcsFilter<Inc<MoveInPoolComponent, LinkComponent>> _moveInPool{this};
};

/// Calls the entity's availability listener with true (marker added) or false (marker removed).
class IsAvailableSetViewSystem final
    : public ReactiveSystem<EventAddComponent<IsAvailableComponent>, EventRemoveComponent<IsAvailableComponent>> {
protected:
    Filter& ReactiveFilter() override { return *_added; }
    Filter& ReactiveFilter2() override { return *_removed; }
    void Execute(Entity entity, bool added) override;

private:
    EcsFilter<Inc<EventAddComponent<IsAvailableComponent>>> _added{this};
    EcsFilter<Inc<EventRemoveComponent<IsAvailableComponent>>> _removed{this};
};

/// Pauses or resumes every linked view that can pause; keeps the stage change for later systems.
class GamePauseSystem final : public ReactiveSystem<ChangeStageComponent> {
protected:
    Filter& ReactiveFilter() override { return *_changeStage; }
    bool DeleteEvent() const override { return false; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<ChangeStageComponent>> _changeStage{this};
    EcsFilter<Inc<LinkComponent>> _linked{this};
};

}  // namespace sixages::game
