/*
 * Forwards to the owning object, so owner_ must be set before either call.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace sixages {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Component::DestroyNow() {
    owner_->RemoveComponent(*this);
}

}  // namespace sixages
