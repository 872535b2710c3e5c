#pragma once
/// ILinkable: the view side of an entity — the scene object that shows it.

#include "engine/ecs/Entity.h"

namespace sixages {
class Transform;
}

namespace sixages::game {

/// A scene object that represents one entity. Members in the order the game relies on.
class ILinkable {
public:
    virtual ~ILinkable() = default;
    /// A hash of the scene object (its transform's).
    virtual int Hash() const = 0;
    /// The scene object's transform.
    virtual Transform& GetTransform() const = 0;
    /// The engine's instance id of the scene object.
    virtual int InstanceId() const = 0;
    /// Remembers the entity this scene object shows.
    virtual void Link(Entity entity) = 0;
    /// Destroys the scene object.
    virtual void Destroy() = 0;
};

}  // namespace sixages::game
