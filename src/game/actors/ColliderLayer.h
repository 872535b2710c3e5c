#pragma once
/// ColliderLayer: whether a collider met in a trigger contact belongs to a named layer.

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace sixages::game {

/// Whether `collider` still exists and its scene object is on the layer named `layer`.
inline bool IsOnLayer(const Ref<Collider>& collider, std::string_view layer) {
    return collider && collider->GetSceneObject().Layer() == Layers::NameToLayer(layer);
}

}  // namespace sixages::game
