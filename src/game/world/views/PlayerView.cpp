#include "game/world/views/PlayerView.h"

#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {
namespace {

constexpr int kGrabLayer = 2;

}  // namespace

void PlayerView::RunAnimation(bool isMoving) {
    animator->SetBool(Move, isMoving);
}

void PlayerView::AttackAnimation() {
    animator->SetTrigger(Attack);
}

void PlayerView::BlockAnimation() {
    animator->SetTrigger(Block);
}

void PlayerView::GrabAnimation() {
    animator->SetLayerWeight(kGrabLayer, 1.0f);
}

// Animation events and state exits can still come in the frame the player's entity goes (an evolution
// destroys it at once, the view only at the end of the frame); there is nothing left to tell then.
void PlayerView::HitEnemy() {
    const Entity entity = GetEntity();
    if (entity.IsAlive()) {
        entity.Get<PlayerHitEnemyComponent>();
    }
}

void PlayerView::DeleteTarget() {
    const Entity entity = GetEntity();
    if (entity.IsAlive() && !entity.Has<PlayerLookNewTargetComponent>()) {
        entity.Get<PlayerLookNewTargetComponent>();
    }
}

Vector3 PlayerView::StandingPosition() const {
    return GetTransform().Position();
}

Quaternion PlayerView::Facing() const {
    return meshTransform->Rotation();
}

void PlayerView::StandAt(Vector3 position, Quaternion facing) {
    GetTransform().SetPosition(position);
    meshTransform->SetRotation(Quaternion::Normalize(facing));
}

void PlayerView::RegisterType() {
    ComponentRegistry::Main()
        .Register<PlayerView>("PlayerView")
        .Field("animator", &PlayerView::animator)
        .Field("collider", &PlayerView::collider)
        .Field("collector", &PlayerView::collector)
        .Field("meshTransform", &PlayerView::meshTransform)
        .Field("shootEffect", &PlayerView::shootEffect);
}

}  // namespace sixages::game
