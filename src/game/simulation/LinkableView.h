#pragma once
/// LinkableView: the base behaviour of every entity view; it knows its entity.

#include "engine/scene/Behaviour.h"
#include "game/simulation/ILinkable.h"

namespace sixages::game {

/// A behaviour implementing ILinkable for its own scene object.
class LinkableView : public Behaviour, public ILinkable {
public:
    /// The linked entity; the null entity until Link.
    Entity GetEntity() const { return _entity; }

    int Hash() const override;
    Transform& GetTransform() const override { return Component::GetTransform(); }
    int InstanceId() const override;
    void Link(Entity entity) override { _entity = entity; }
    /// Destroys the scene object (through DestroyObject).
    void Destroy() override { DestroyObject(); }
    /// Destroys the view's scene object at the end of the frame; views may add to it.
    virtual void DestroyObject();

    /// Registers the type for templates as "LinkableView".
    static void RegisterType();

private:
    Entity _entity;
};

}  // namespace sixages::game
