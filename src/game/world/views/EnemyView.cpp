// The entity of a view can outlive its part in play: a knocked-out enemy's animation still calls back after
// a teardown of its level, so the entity operations check that it is still alive.
#include "game/world/views/EnemyView.h"

#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TintFlash.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TileComponents.h"

namespace sixages::game {

void EnemyView::RunAnimation(bool isRunning) {
    animator->SetBool(Run, isRunning);
}

void EnemyView::BlockAnimation() {
    animator->SetTrigger(Block);
}

void EnemyView::AttackAnimation() {
    animator->SetTrigger(Attack);
}

void EnemyView::KnockedOutAnimation() {
    animator->SetTrigger(KnockedOut);
}

void EnemyView::WalkAnimation() {
    animator->SetTrigger(Walk);
}

void EnemyView::HitEnemy() {
    if (GetEntity().IsAlive()) {
        GetEntity().Get<EnemyHitComponent>();
    }
}

// The puff's particles stay where they were emitted when the pool parks the enemy away.
void EnemyView::MoveInPool() {
    if (ParticleSystem* cloud = puff.Get()) {
        cloud->Play();
    }
    if (GetEntity().IsAlive()) {
        GetEntity().Get<IsAvailable>();
        GetEntity().Get<MoveInPoolComponent>();
    }
}

void EnemyView::ShowBlow() {
    if (TintFlash* glow = flash.Get()) {
        glow->Flash();
    }
    if (ParticleSystem* burst = sparks.Get()) {
        burst->Play();
    }
}

void EnemyView::RegisterType() {
    ComponentRegistry::Main()
        .Register<EnemyView>("EnemyView")
        .Field("navMeshAgent", &EnemyView::navMeshAgent)
        .Field("animator", &EnemyView::animator)
        .Field("flash", &EnemyView::flash)
        .Field("sparks", &EnemyView::sparks)
        .Field("puff", &EnemyView::puff)
        .Field("triggerCollider", &EnemyView::triggerCollider)
        .Field("bodyCollider", &EnemyView::bodyCollider)
        .Field("mesh", &EnemyView::mesh);
}

}  // namespace sixages::game
