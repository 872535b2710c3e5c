#pragma once
/// The systems that apply what environment spawning hands out: a target position, a target rotation and the
/// tile to hang under, one run after they were set.

#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// Puts a linked entity's object at TargetPositionComponent.Value (world). The trigger also leaves entities
/// without a LinkComponent, which are not otherwise touched.
class MoveNewEnvironmentPartSystem final : public ReactiveSystem<TargetPositionComponent> {
protected:
    Filter& ReactiveFilter() override { return *_targets; }
    bool EntityFilter(Entity entity) override { return entity.Has<LinkComponent>(); }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<TargetPositionComponent>> _targets{this};
};

/// Turns a linked entity's object to the Euler angles TargetRotationComponent.Rotation (world, degrees).
/// The trigger also leaves entities without a LinkComponent, which are not otherwise touched.
class RotateNewEnvironmentPartSystem final : public ReactiveSystem<TargetRotationComponent> {
protected:
    Filter& ReactiveFilter() override { return *_targets; }
    bool EntityFilter(Entity entity) override { return entity.Has<LinkComponent>(); }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<TargetRotationComponent>> _targets{this};
};

/// Hangs the entity's object under IsNewPartTileComponent.Parent, keeping its world position. When that
/// tile was destroyed meanwhile (an evolution in the run of its population), the entity goes back to its
/// pool instead (IsAvailable, parked once by MoveInPoolComponent) rather than stand in the next level.
class FindNewTilePartsSystem final : public ReactiveSystem<IsNewPartTileComponent> {
protected:
    Filter& ReactiveFilter() override { return *_parts; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<IsNewPartTileComponent>> _parts{this};
};

}  // namespace sixages::game
