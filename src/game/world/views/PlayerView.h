#pragma once
/// PlayerView: the view of the player: its animation state machine, the attack trigger and the collector
/// collider, the model turned by movement and the effect of a gunfire blow.

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "game/simulation/IPlaceable.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class Collider;
class ParticleSystem;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "animator", "collider", "collector", "meshTransform" and "shootEffect" (paths of the
/// objects carrying them). The accessors throw std::runtime_error for a part the template did not give.
class PlayerView final : public LinkableView, public IPlaceable {
public:
    /// Hash of the bool parameter "Moving".
    static constexpr int Move = sixages::Animator::StringToHash("Moving");
    /// Hash of the trigger "Attack".
    static constexpr int Attack = sixages::Animator::StringToHash("Attack");
    /// Hash of the trigger "Block".
    static constexpr int Block = sixages::Animator::StringToHash("Block");

    /// The player's animation state machine.
    sixages::Animator& Animator() const { return *animator; }
    /// The attack trigger volume around the player; it meets enemies.
    sixages::Collider& Collider() const { return *collider; }
    /// The collider that picks up items.
    sixages::Collider& Collector() const { return *collector; }
    /// The model's transform, turned towards the walking direction.
    Transform& MeshTransform() const { return *meshTransform; }
    /// The effect played when a gunfire attack lands.
    ParticleSystem& ShootEffect() const { return *shootEffect; }

    /// Sets the bool "Moving": the run animation when true, idle when false.
    void RunAnimation(bool isMoving);
    /// Sets the trigger "Attack".
    void AttackAnimation();
    /// Sets the trigger "Block".
    void BlockAnimation();
    /// Sets the weight of animator layer 2 (the grab layer) to 1.
    void GrabAnimation();
    /// Get-or-adds PlayerHitEnemyComponent on the linked entity: the attack has reached its blow; nothing
    /// once that entity is gone.
    void HitEnemy();
    /// Asks for a new target: adds PlayerLookNewTargetComponent to the linked entity unless it has it;
    /// nothing when the view is not linked or its entity is gone.
    void DeleteTarget();

    Vector3 StandingPosition() const override;
    Quaternion Facing() const override;
    /// The player moves by its transform alone (no navigation agent steers it), so the root is simply set.
    void StandAt(Vector3 position, Quaternion facing) override;

    /// Registers the type for templates as "PlayerView".
    static void RegisterType();

private:
    Ref<sixages::Animator> animator;
    Ref<sixages::Collider> collider;
    Ref<sixages::Collider> collector;
    Ref<Transform> meshTransform;
    Ref<ParticleSystem> shootEffect;
};

}  // namespace sixages::game
