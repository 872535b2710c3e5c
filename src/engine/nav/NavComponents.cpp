// A surface's settings are an asset of their own, read when the template's instance gets them; a ground's
// size is written as [x, z].
#include "engine/nav/NavComponents.h"

#include "engine/nav/NavBox.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {
void RegisterNavComponents() {
    auto& registry = ComponentRegistry::Main();
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Field("settings", &NavMeshSurface::SetSettingsFrom)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::SetSpeed)
        .Field("angularSpeed", &NavMeshAgent::SetAngularSpeed)
        .Field("acceleration", &NavMeshAgent::SetAcceleration)
        .Field("stoppingDistance", &NavMeshAgent::SetStoppingDistance)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<NavGround>("NavGround")
        .Field("size", &NavGround::SetSizeXZ)
        .Field("navMarked", &NavGround::SetNavMarked);
    registry.Register<NavBox>("NavBox")
        .Field("center", &NavBox::SetCenter)
        .Field("size", &NavBox::SetSize)
        .Field("navMarked", &NavBox::SetNavMarked);
}

}  // namespace sixages
