#include "game/world/views/EnemyView.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void EnemyView::RegisterType() {
    ComponentRegistry::Main()
        .Register<EnemyView>("EnemyView")
        .Field("navMeshAgent", &EnemyView::navMeshAgent)
        .Field("triggerCollider", &EnemyView::triggerCollider)
        .Field("bodyCollider", &EnemyView::bodyCollider)
        .Field("mesh", &EnemyView::mesh);
}

}  // namespace sixages::game
