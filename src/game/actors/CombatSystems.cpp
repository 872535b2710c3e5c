// The player attacks on its own. Colliders are kept by weak reference: an enemy that is gone by the time
// it is struck counts as none and is skipped, though for a gunfire player it still uses up the gate.
#include "game/actors/CombatSystems.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/ColliderLayer.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/EnemyView.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

// Marks the enemy whose view sits on the collider's object, if both still exist.
void Strike(const Ref<Collider>& enemy) {
    if (!enemy) {
        return;
    }
    // Only the collider's own object is searched, not its parents; a collider without an EnemyView
    // there is passed over.
    if (EnemyView* view = enemy->GetSceneObject().GetComponent<EnemyView>()) {
        view->HitEnemy();
    }
}

bool IsOfClass(Entity player, EPlayerClass playerClass) {
    // Has comes first because Get would attach a missing component.
    return player.Has<PlayerClassComponent>() &&
           player.Get<PlayerClassComponent>().PlayerClass == playerClass;
}

Ref<Collider> TakeFirst(PlayerTargetsComponent& targets) {
    // Needs a non-empty queue. The reference is copied out before pop_front destroys the element.
    Ref<Collider> first = targets.Enemies2.front();
    targets.Enemies2.pop_front();
    return first;
}

}  // namespace

void PlayerCollisionSubscriberSystem::Execute(Entity entity) {
    Collider& range = LinkedView<PlayerView>(entity).Collider();
    AddTo(range.OnTriggerEnter().Subscribe([entity](const Ref<Collider>& other) {
        if (IsOnLayer(other, "Enemy") && entity.IsAlive()) {
            entity.Get<TargetComponent>().Enemy = other;
        }
    }),
          range);
}

void PlayerTargetingSystem::Execute(Entity entity) {
    auto& targets = entity.Get<PlayerTargetsComponent>();
    // Duplicates are not filtered: an enemy that enters the range twice is queued twice.
    if (const Ref<Collider>& enemy = entity.Get<TargetComponent>().Enemy) {
        targets.Enemies2.push_back(enemy);
    }
}

void PlayerAttackingSystem::Run() {
    // With frames of 0.25 s and a period of 0.3 s, the first frame gives 0.25 and returns; the
    // second gives 0.5, ticks and resets to 0, so the extra 0.2 s is lost.
    timer += Time::DeltaTime();
    if (timer <= timerCount) {
        return;
    }
    // Reset before the checks below, so an enemy queued just after an empty tick waits for the
    // next one.
    timer = 0.0f;
    if (_player->IsEmpty()) {
        return;
    }
    const Entity player = _player->GetEntity(0);
    auto& targets = player.Get<PlayerTargetsComponent>();
    if (targets.Enemies2.empty()) {
        return;
    }
    if (IsOfClass(player, EPlayerClass::Melee)) {
        StrikeAll(targets, player);
    } else {
        StrikeOne(targets, player);
    }
}

void PlayerAttackingSystem::StrikeAll(PlayerTargetsComponent& targets, Entity player) {
    while (!targets.Enemies2.empty()) {
        Strike(TakeFirst(targets));
    }
    // One attack follows however many were struck, even if every queued collider was already gone.
    player.Get<PlayerAttackComponent>();
}

void PlayerAttackingSystem::StrikeOne(PlayerTargetsComponent& targets, Entity player) {
    // While the gate is closed the queue stays untouched, and its targets wait for a later tick.
    if (!player.Has<PlayerLookNewTargetComponent>()) {
        return;
    }
    player.Get<PlayerAttackComponent>();
    player.Del<PlayerLookNewTargetComponent>();
    Strike(TakeFirst(targets));
}

void PlayerAttackSystem::Execute(Entity entity) {
    LinkedView<PlayerView>(entity).AttackAnimation();
    if (IsOfClass(entity, EPlayerClass::Melee)) {
        _sounds->MeleeSwing();
    }
}

void PlayerHitSystem::Execute(Entity entity) {
    for (Entity enemy : _struck->Each()) {
        // Marked before the link check, since only showing the blow needs a view.
        enemy.Get<EnemyDefendComponent>();
        if (enemy.Has<LinkComponent>()) {
            LinkedView<EnemyView>(enemy).ShowBlow();
        }
    }
    // Unlike the filter of PlayerAttackSystem, _blows does not require a LinkComponent, so it is
    // checked here before the view is fetched.
    if (IsOfClass(entity, EPlayerClass::Gunfire) && entity.Has<LinkComponent>()) {
        LinkedView<PlayerView>(entity).ShootEffect().Play();
        _sounds->GunfireShot();
    }
}

}  // namespace sixages::game
