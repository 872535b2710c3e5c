#pragma once
/// PickableView: the view of a collectable resource: the trigger volume the player's collector touches and
/// its renderer; tile streaming moves and pools it through its transform.

#include "engine/scene/Ref.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "collider" and "mesh" (paths of the objects carrying them), and the optional "pop" (the
/// effect of its pickup). The accessors throw std::runtime_error for a part the template did not give.
class PickableView final : public LinkableView {
public:
    /// The trigger volume the player's collector touches.
    sixages::Collider& Collider() const { return *collider; }
    /// The pickable's renderer.
    MeshRenderer& GetMesh() const { return *mesh; }
    /// Plays the pop of the pickup (the "pop" effect and those under it) where the pickable stands; its
    /// particles stay there when the pool parks the pickable away. Nothing without a "pop".
    void PlayPop();

    /// Registers the type for templates as "PickableView".
    static void RegisterType();

private:
    Ref<sixages::Collider> collider;
    Ref<MeshRenderer> mesh;
    Ref<ParticleSystem> pop;
};

}  // namespace sixages::game
