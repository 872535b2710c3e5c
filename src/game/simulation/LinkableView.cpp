/*
 * Answers identity and destruction calls of a view from its own scene object.
 */
#include "game/simulation/LinkableView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages::game {

int LinkableView::Hash() const { return GetTransform().Hash(); }

int LinkableView::InstanceId() const { return GetSceneObject().InstanceId(); }

// The qualifier is needed: inside the class, plain Destroy finds the member without parameters.
void LinkableView::DestroyObject() { sixages::Destroy(GetSceneObject()); }

void LinkableView::RegisterType() { ComponentRegistry::Main().Register<LinkableView>("LinkableView"); }

}  // namespace sixages::game
