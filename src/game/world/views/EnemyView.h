#pragma once
/// EnemyView: the view of an enemy: its renderer, colliders, navigation agent and animation state machine,
/// and the operations enemy behaviour and player combat call on it.

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class Collider;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class TintFlash;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "mesh", "bodyCollider", "navMeshAgent", "triggerCollider" and "animator" (paths of the
/// objects carrying them). The accessors throw std::runtime_error for a part the template did not give.
/// Optional feedback parts: "flash" (a TintFlash over the model), "sparks" (the burst of a blow) and "puff"
/// (the cloud it vanishes in); a template without them shows none.
class EnemyView final : public LinkableView {
public:
    /// Hash of the bool "Run".
    static constexpr int Run = sixages::Animator::StringToHash("Run");
    /// Hash of the trigger "Block".
    static constexpr int Block = sixages::Animator::StringToHash("Block");
    /// Hash of the trigger "Attack".
    static constexpr int Attack = sixages::Animator::StringToHash("Attack");
    /// Hash of the trigger "KnockedOut".
    static constexpr int KnockedOut = sixages::Animator::StringToHash("KnockedOut");
    /// Hash of the trigger "Walk".
    static constexpr int Walk = sixages::Animator::StringToHash("Walk");

    /// The agent that walks the enemy over the navigation mesh.
    sixages::NavMeshAgent& GetNavMeshAgent() const { return *navMeshAgent; }
    /// The enemy's animation state machine.
    sixages::Animator& Animator() const { return *animator; }
    /// The trigger volume around the enemy that notices the player.
    Collider& TriggerCollider() const { return *triggerCollider; }
    /// The enemy's body collider.
    Collider& BodyCollider() const { return *bodyCollider; }
    /// The enemy's renderer.
    MeshRenderer& GetMesh() const { return *mesh; }

    /// Sets the bool "Run".
    void RunAnimation(bool isRunning);
    /// Sets the trigger "Block".
    void BlockAnimation();
    /// Sets the trigger "Attack".
    void AttackAnimation();
    /// Sets the trigger "KnockedOut".
    void KnockedOutAnimation();
    /// Sets the trigger "Walk".
    void WalkAnimation();
    /// Marks the linked entity as struck by the player's current attack (get-or-add EnemyHitComponent);
    /// nothing when the entity is no longer alive.
    void HitEnemy();
    /// Hands the enemy back to its pool: get-or-add IsAvailable and MoveInPoolComponent on its entity;
    /// nothing when the entity is no longer alive.
    void MoveInPool();
    /// The blow lands: the model flashes and the sparks fly.
    void ShowBlow();

    /// Registers the type for templates as "EnemyView".
    static void RegisterType();

private:
    Ref<sixages::NavMeshAgent> navMeshAgent;
    Ref<sixages::Animator> animator;
    Ref<Collider> triggerCollider;
    Ref<Collider> bodyCollider;
    Ref<MeshRenderer> mesh;
    Ref<sixages::TintFlash> flash;
    Ref<ParticleSystem> sparks;
    Ref<ParticleSystem> puff;
};

}  // namespace sixages::game
