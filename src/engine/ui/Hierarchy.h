#pragma once
/// Hierarchy: the walks up a UI tree that canvases, groups and event handling share.

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {

/// The scene object above `object`; null for a root.
inline SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

/// The first running T (a behaviour or an interface of one) on `object` itself; null if none.
template <class T>
T* RunningComponent(const SceneObject& object) {
    for (T* found : object.GetComponents<T>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(found);
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace sixages
