/*
 * Ties the template key "surface" to the private reference behind Surface(), so a template fills
 * it by path.
 */
#include "game/world/views/EnvironmentView.h"

#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void EnvironmentView::RegisterType() {
    ComponentRegistry::Main()
        .Register<EnvironmentView>("EnvironmentView")
        .Field("surface", &EnvironmentView::surface);
}

}  // namespace sixages::game
