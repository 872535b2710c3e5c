#pragma once
/// Enemy behaviour: switching a handed-out enemy on, wandering, noticing, chasing and attacking the player,
/// and the knock-out that counts a kill and frees the enemy for the spawner.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/SignalBus.h"  // complete for whoever binds the systems
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// Wandering, once per frame over the enemies in play in Filter order: an enemy with neither a walk nor an
/// agent off the mesh gets a destination at its position plus a random point inside a sphere of radius 5
/// (EnemyMovingComponent holds that point). The scan ends at the first enemy that is walking or off the
/// mesh: the enemies after it get nothing this frame.
class EnemyBrainSystem final : public EcsSystem, public IEcsUpdateSystem {
public:
    /// How far a wander point may lie from the enemy, in any direction. [Units: world]
    static constexpr float kWanderRadius = 5.0f;

    void Run() override;

private:
    EcsFilter<Inc<EnemyComponent, LinkComponent>, Exc<IsAvailable>> _enemies{this};
};

/// Arrival: every frame, an enemy whose agent is on the mesh with a remaining distance at most its stopping
/// distance + 0.1 ends its walk (EnemyMovingComponent removed); the others keep walking.
class EnemyMoveSystem final : public ReactiveSystem<EnemyMovingComponent> {
public:
    /// Slack over the stopping distance within which a walk counts as arrived. [Units: world]
    static constexpr float kArrivalSlack = 0.1f;

protected:
    Filter& ReactiveFilter() override { return *_walking; }
    bool DeleteEvent() const override { return false; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<EnemyMovingComponent, EnemyComponent, LinkComponent>, Exc<IsAvailable>> _walking{this};
};

/// Switching on an enemy the spawner handed out: renderer, object, agent, body and trigger on, and the
/// state of an earlier life dropped (CombatComponent, EnemyHitComponent, EnemyMovingComponent and a
/// knock-out still pending), so it starts fresh; then its trigger volume subscribed: the player's body entering puts the enemy in combat,
/// leaving clears "Run" until the next chase step sets it again. The subscriptions live as long as the
/// trigger's object; repeated hand-outs add repeated, harmless subscriptions.
class EnemyTriggerSubscriberSystem final : public ReactiveSystem<IsNewEnemyComponent> {
protected:
    Filter& ReactiveFilter() override { return *_new; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<IsNewEnemyComponent, EnemyComponent, LinkComponent>, Exc<IsAvailable>> _new{this};
};

/// Chase and attack, once per frame over the fighting enemies in Filter order: each heads for the player's
/// position and runs; within its stopping distance + 1 of the end of its path it attacks (the trigger is set
/// again every frame it stays that close). The scan ends at the first enemy off the mesh. Nothing happens
/// while no linked player exists.
class CombatDetectionSystem final : public EcsSystem, public IEcsUpdateSystem {
public:
    /// Reach over the stopping distance within which an enemy attacks. [Units: world]
    static constexpr float kAttackReach = 1.0f;

    void Run() override;

private:
    EcsFilter<Inc<EnemyComponent, CombatComponent, LinkComponent>, Exc<IsAvailable>> _fighting{this};
    EcsFilter<Inc<PlayerComponent, LinkComponent>> _player{this};
};

/// The knock-out of an enemy the player's blow landed on: "KnockedOut" set, the view detached from its
/// tile, body, agent and trigger off, one SignalKilledEnemies with KilledCount 1, and the enemy back in its
/// pool at once (IsAvailable) while its animation plays on; leaving the knock-out state parks it.
class EnemyDefendSystem final : public ReactiveSystem<EnemyDefendComponent> {
public:
    using Dependencies = di::Deps<SignalBus>;

    explicit EnemyDefendSystem(std::shared_ptr<SignalBus> signalBus);

protected:
    Filter& ReactiveFilter() override { return *_defeated; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<SignalBus> _signalBus;
    EcsFilter<Inc<EnemyDefendComponent, EnemyComponent, LinkComponent>, Exc<IsAvailable>> _defeated{this};
};

}  // namespace sixages::game
