#pragma once
/// EnemyView: the view of an enemy: the renderer, colliders and navigation agent that tile streaming
/// switches off when it returns the enemy to the pool.

#include "engine/scene/Ref.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class Collider;
class MeshRenderer;
class NavMeshAgent;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "mesh", "bodyCollider", "navMeshAgent" and "triggerCollider" (paths of the objects
/// carrying them). The accessors throw std::runtime_error for a part the template did not give.
class EnemyView final : public LinkableView {
public:
    /// The agent that walks the enemy over the navigation mesh.
    NavMeshAgent& GetNavMeshAgent() const { return *navMeshAgent; }
    /// The trigger volume around the enemy that notices the player.
    Collider& TriggerCollider() const { return *triggerCollider; }
    /// The enemy's body collider.
    Collider& BodyCollider() const { return *bodyCollider; }
    /// The enemy's renderer.
    MeshRenderer& GetMesh() const { return *mesh; }

    /// Registers the type for templates as "EnemyView".
    static void RegisterType();

private:
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Collider> triggerCollider;
    Ref<Collider> bodyCollider;
    Ref<MeshRenderer> mesh;
};

}  // namespace sixages::game
