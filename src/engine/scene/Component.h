#pragma once
/// Component: a part of a scene object (its transform, its behaviours), owned by that object.

#include "engine/scene/Object.h"

namespace sixages {

class Behaviour;
class SceneObject;
class Transform;

/// Base of everything a scene object can carry; made by SceneObject::AddComponent.
class Component : public Object {
public:
    /// The scene object carrying this component.
    SceneObject& GetSceneObject() const { return *owner_; }
    /// The transform of that scene object.
    Transform& GetTransform() const;

protected:
    Component() = default;

private:
    friend class SceneObject;

    void DestroyNow() override;
    virtual Behaviour* AsBehaviour() { return nullptr; }

    SceneObject* owner_ = nullptr;
};

}  // namespace sixages
