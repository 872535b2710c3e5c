/*
 * Binds the template keys "collider" and "mesh" to the private references that Collider() and
 * GetMesh() dereference, so templates supply both.
 */
#include "game/world/views/PickableView.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void PickableView::RegisterType() {
    ComponentRegistry::Main()
        .Register<PickableView>("PickableView")
        .Field("collider", &PickableView::collider)
        .Field("mesh", &PickableView::mesh);
}

}  // namespace sixages::game
