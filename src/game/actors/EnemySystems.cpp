// The wandering and chasing scans stop at the first enemy that cannot take a step, as the enemy behaviour
// is written: one enemy off the mesh at the head of the Filter holds the others back for that frame.
// Trigger callbacks run in the physics step, outside the run: they only add a component or set an
// animator value, which the next run sees.
#include "game/actors/EnemySystems.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/actors/ColliderLayer.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/EnemyView.h"

namespace sixages::game {
namespace {

// Undoes what EnemyDefendSystem switched off on the body, agent and trigger; without it a reused
// enemy could neither navigate nor be touched.
void SwitchOn(const EnemyView& view) {
    view.GetMesh().SetEnabled(true);
    view.GetSceneObject().SetActive(true);
    view.GetNavMeshAgent().SetEnabled(true);
    view.BodyCollider().SetEnabled(true);
    view.TriggerCollider().SetEnabled(true);
}

// Each leftover would act on the new life: CombatComponent would start a chase at once,
// EnemyHitComponent would let the player's next blow knock the enemy out unstruck,
// EnemyMovingComponent would stop the scan of EnemyBrainSystem, and EnemyDefendComponent would
// knock it out.
void ForgetEarlierLife(Entity enemy) {
    enemy.Del<CombatComponent>();
    enemy.Del<EnemyHitComponent>();
    enemy.Del<EnemyMovingComponent>();
    enemy.Del<EnemyDefendComponent>();
}

}  // namespace

void EnemyBrainSystem::Run() {
    for (Entity enemy : _enemies->Each()) {
        NavMeshAgent& agent = LinkedView<EnemyView>(enemy).GetNavMeshAgent();
        if (enemy.Has<EnemyMovingComponent>() || !agent.IsOnNavMesh()) {
            return;
        }
        const Vector3 point = agent.GetTransform().Position() + Random::InsideUnitSphere() * kWanderRadius;
        agent.SetDestination(point);
        // Despite its name, Direction holds a world position: from (10, 0, 10) with an offset of
        // (3, 1, -2) it is (13, 1, 8). The component also marks the enemy as walking until
        // EnemyMoveSystem removes it.
        enemy.Get<EnemyMovingComponent>().Direction = point;
    }
}

void EnemyMoveSystem::Execute(Entity entity) {
    const NavMeshAgent& agent = LinkedView<EnemyView>(entity).GetNavMeshAgent();
    // With a stopping distance of 0.5, a walk ends at 0.6 or less. The enemy can then be given a
    // new point by EnemyBrainSystem.
    if (agent.IsOnNavMesh() && agent.RemainingDistance() <= agent.StoppingDistance() + kArrivalSlack) {
        entity.Del<EnemyMovingComponent>();
    }
}

void EnemyTriggerSubscriberSystem::Execute(Entity entity) {
    EnemyView& view = LinkedView<EnemyView>(entity);
    SwitchOn(view);
    ForgetEarlierLife(entity);
    Collider& trigger = view.TriggerCollider();
    AddTo(trigger.OnTriggerEnter().Subscribe([entity](const Ref<Collider>& other) {
        if (IsOnLayer(other, "Player") && entity.IsAlive()) {
            entity.Get<CombatComponent>();
        }
    }),
          trigger);
    // The exit callback needs only the view, so it holds a weak reference to that and not the
    // entity. CombatComponent stays, so the chase goes on after the player leaves the trigger.
    const Ref<EnemyView> enemy(view);
    AddTo(trigger.OnTriggerExit().Subscribe([enemy](const Ref<Collider>& other) {
        if (IsOnLayer(other, "Player") && enemy) {
            enemy->RunAnimation(false);
        }
    }),
          trigger);
}

void CombatDetectionSystem::Run() {
    if (_player->IsEmpty()) {
        return;
    }
    // Read once before the loop, so all the enemies in this scan head for the same point.
    const Vector3 target = LinkedView(_player->GetEntity(0)).GetTransform().Position();
    for (Entity enemy : _fighting->Each()) {
        EnemyView& view = LinkedView<EnemyView>(enemy);
        NavMeshAgent& agent = view.GetNavMeshAgent();
        if (!agent.IsOnNavMesh()) {
            return;
        }
        agent.SetDestination(target);
        view.RunAnimation(true);
        // Strictly less: with a stopping distance of 0.5, an enemy attacks at 1.4 but not at 1.5.
        if (agent.RemainingDistance() < agent.StoppingDistance() + kAttackReach) {
            view.AttackAnimation();
        }
    }
}

EnemyDefendSystem::EnemyDefendSystem(std::shared_ptr<SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

void EnemyDefendSystem::Execute(Entity entity) {
    EnemyView& view = LinkedView<EnemyView>(entity);
    view.KnockedOutAnimation();
    view.GetTransform().SetParent(nullptr, true);
    view.BodyCollider().SetEnabled(false);
    view.GetNavMeshAgent().SetEnabled(false);
    view.TriggerCollider().SetEnabled(false);
    _signalBus->Fire(SignalKilledEnemies(1));
    // The enemy systems' filters exclude IsAvailable, so from here on they pass this enemy over
    // and its kill is counted once. Its other components stay until ForgetEarlierLife clears them
    // at the next hand-out.
    entity.Get<IsAvailable>();
}

}  // namespace sixages::game
