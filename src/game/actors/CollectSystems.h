#pragma once
/// Collecting: a pickable touched by the player's collector plays the grab and is collected, which counts a
/// resource and returns the pickable to its pool.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/SignalBus.h"  // complete for whoever binds the systems
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// For a new pickable: subscribes to its trigger for the pickable's whole life (pooled or in play); the
/// player's collector (layer "Collector") entering plays the player's grab and marks the pickable collected
/// (CollectComponent).
class CollectableCollisionSubscriberSystem final : public ReactiveSystem<IsNewPickableComponent> {
protected:
    Filter& ReactiveFilter() override { return *_new; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<IsNewPickableComponent, PickableComponent, LinkComponent>> _new{this};
};

/// Collects a touched pickable: detached from its tile, one SignalCollectResource with AmountResource 1, and
/// back in its pool (IsAvailable), where the pool system parks it from the next run on.
class CollectSystem final : public ReactiveSystem<CollectComponent> {
public:
    using Dependencies = di::Deps<SignalBus>;

    explicit CollectSystem(std::shared_ptr<SignalBus> signalBus);

protected:
    Filter& ReactiveFilter() override { return *_collected; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<SignalBus> _signalBus;
    EcsFilter<Inc<CollectComponent, LinkComponent>> _collected{this};
};

}  // namespace sixages::game
