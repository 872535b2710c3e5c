#pragma once
/// TileView: the view of a ground tile: its ground renderer, the trigger colliders that tell the grid the
/// player is on it, and the object holding its visible models.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class Collider;
class MeshRenderer;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "mesh" (path of the ground's renderer), "tileColliders" (paths of the trigger
/// colliders), "models" (path of the models object). The accessors throw std::runtime_error for a part
/// the template did not give.
class TileView final : public LinkableView {
public:
    /// The ground's renderer; the size of its world bounds is the tile's size.
    MeshRenderer& GetMesh() const { return *mesh; }
    /// The trigger colliders covering the tile, in template order.
    const std::vector<Ref<Collider>>& TileColliders() const { return tileColliders; }
    /// The object holding the tile's visible models.
    SceneObject& Models() const { return *models; }

    /// Registers the type for templates as "TileView".
    static void RegisterType();

private:
    Ref<MeshRenderer> mesh;
    std::vector<Ref<Collider>> tileColliders;
    Ref<SceneObject> models;
};

}  // namespace sixages::game
