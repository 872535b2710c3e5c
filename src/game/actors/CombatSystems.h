#pragma once
/// Player combat: enemies entering the attack trigger become targets, a fixed-period tick strikes them by the
/// player's class, and the attack clip's blow knocks the struck enemies out.

#include <memory>

#include "engine/di/Deps.h"
#include "game/actors/IPlayerAttackSounds.h"
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// For a new player view: subscribes to its attack trigger for as long as the trigger's object lives; each
/// enemy collider (layer "Enemy") entering sets the player's TargetComponent to it. Several entering before
/// the next run overwrite one another: only the last is queued.
class PlayerCollisionSubscriberSystem final : public ReactiveSystem<IsNewPlayerComponent> {
protected:
    Filter& ReactiveFilter() override { return *_new; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<IsNewPlayerComponent, PlayerComponent, LinkComponent>> _new{this};
};

/// Queues the target of this run at the end of the player's PlayerTargetsComponent, unless its collider is
/// gone.
class PlayerTargetingSystem final : public ReactiveSystem<TargetComponent> {
protected:
    Filter& ReactiveFilter() override { return *_targets; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<TargetComponent>> _targets{this};
};

/// The attack tick: once more than timerCount seconds have gathered (the excess is dropped), a melee player
/// strikes every queued enemy and attacks; a gunfire player that may take a new target takes one, strikes it
/// and attacks, and waits for the end of its attack to take the next. With an empty queue the tick only
/// restarts.
class PlayerAttackingSystem final : public EcsSystem, public IEcsUpdateSystem {
public:
    void Run() override;

private:
    void StrikeAll(PlayerTargetsComponent& targets, Entity player);
    void StrikeOne(PlayerTargetsComponent& targets, Entity player);

    EcsFilter<Inc<PlayerTargetsComponent, PlayerClassComponent, PlayerComponent>> _player{this};
    // Time gathered since the last tick. [Units: s]
    float timer = 0.0f;
    // The attack period. [Units: s]
    float timerCount = 0.3f;
};

/// Starts the attack animation of the player's view; a melee player's also sounds its swing.
class PlayerAttackSystem final : public ReactiveSystem<PlayerAttackComponent> {
public:
    using Dependencies = di::Deps<IPlayerAttackSounds>;
    /// Asks `sounds` for the swings.
    explicit PlayerAttackSystem(std::shared_ptr<IPlayerAttackSounds> sounds) : _sounds(std::move(sounds)) {}

protected:
    Filter& ReactiveFilter() override { return *_attacks; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<IPlayerAttackSounds> _sounds;
    EcsFilter<Inc<PlayerAttackComponent, LinkComponent>> _attacks{this};
};

/// The blow: every struck enemy in play is knocked out (EnemyDefendComponent), wherever it stands; a gunfire
/// player also plays its shot effect and sound.
class PlayerHitSystem final : public ReactiveSystem<PlayerHitEnemyComponent> {
public:
    using Dependencies = di::Deps<IPlayerAttackSounds>;
    /// Asks `sounds` for the shots.
    explicit PlayerHitSystem(std::shared_ptr<IPlayerAttackSounds> sounds) : _sounds(std::move(sounds)) {}

protected:
    Filter& ReactiveFilter() override { return *_blows; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<IPlayerAttackSounds> _sounds;
    EcsFilter<Inc<PlayerHitEnemyComponent>> _blows{this};
    EcsFilter<Inc<EnemyComponent, EnemyHitComponent>, Exc<IsAvailable>> _struck{this};
};

}  // namespace sixages::game
