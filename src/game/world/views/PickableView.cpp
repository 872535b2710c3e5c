/*
 * Binds a pickable's template fields to its references and plays the optional pickup effect
 * through one of them.
 */
#include "game/world/views/PickableView.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace sixages::game {

void PickableView::PlayPop() {
    // `Get()` lets a missing effect be tested for; dereferencing the empty reference would throw.
    if (ParticleSystem* effect = pop.Get()) {
        for (ParticleSystem* part : effect->GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
            part->Play();
        }
    }
}

void PickableView::RegisterType() {
    // Templates refer to these quoted names, so renaming one breaks them.
    ComponentRegistry::Main()
        .Register<PickableView>("PickableView")
        .Field("collider", &PickableView::collider)
        .Field("mesh", &PickableView::mesh)
        .Field("pop", &PickableView::pop);
}

}  // namespace sixages::game
