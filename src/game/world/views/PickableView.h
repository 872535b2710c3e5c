#pragma once
/// PickableView: the view of a collectable resource: the trigger volume the player's collector touches and
/// its renderer; tile streaming moves and pools it through its transform.

#include "engine/scene/Ref.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class Collider;
class MeshRenderer;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "collider" and "mesh" (paths of the objects carrying them). The accessors throw
/// std::runtime_error for a part the template did not give.
class PickableView final : public LinkableView {
public:
    /// The trigger volume the player's collector touches.
    sixages::Collider& Collider() const { return *collider; }
    /// The pickable's renderer.
    MeshRenderer& GetMesh() const { return *mesh; }

    /// Registers the type for templates as "PickableView".
    static void RegisterType();

private:
    Ref<sixages::Collider> collider;
    Ref<MeshRenderer> mesh;
};

}  // namespace sixages::game
