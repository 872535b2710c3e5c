#pragma once
/// Collider: the volume a scene object takes up for trigger contacts, and the enter and exit events of
/// those contacts.

#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace sixages {

class PhysicsWorld;

/// Base of BoxCollider, SphereCollider and CapsuleCollider. A collider takes part in contacts while it is
/// enabled and its scene object is active in the hierarchy, and follows its transform at each step of its
/// PhysicsWorld. Two colliders touch while their volumes overlap, their layers collide, at least one of them
/// is a trigger, they are not both static and they sit on different scene objects. Disabling it,
/// deactivating its object or destroying it drops its contacts without exit events on either side. Its
/// event streams end when it is destroyed (with its scene object). Main thread only.
class Collider : public Component {
public:
    ~Collider() override;

    /// Whether it may take part in contacts; true for a new one.
    bool Enabled() const { return enabled_; }
    /// Switches it on or off; the next step acts on it.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether it is a trigger volume; false for a new one.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    /// Whether it is marked as scenery that does not move on its own: two static colliders never touch.
    /// Moving one still works. False for a new one.
    bool IsStatic() const { return isStatic_; }
    void SetStatic(bool isStatic);
    /// Centre of the volume in the object's local space, scaled with it. [Units: local]
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

    /// The other collider, each time the two start touching; raised in the physics step.
    Observable<Ref<Collider>> OnTriggerEnter() const { return enter_.AsObservable(); }
    /// The other collider, each time the two stop touching while both still take part; raised in the
    /// physics step.
    Observable<Ref<Collider>> OnTriggerExit() const { return exit_.AsObservable(); }

    /// The volume in world space, from the transform as it is now.
    ColliderShape WorldShape() const;

protected:
    /// Joins `world`, which must outlive the collider or detaches it when it goes first.
    explicit Collider(PhysicsWorld& world);
    /// Tells the world that the volume changed; subclasses call it from their setters.
    void MarkChanged() { ++revision_; }

private:
    friend class PhysicsWorld;

    // The volume of this kind, centred at the origin and unrotated, for a world scale whose components are
    // all >= 0.
    virtual ColliderShape ScaledShape(Vector3 scale) const = 0;

    PhysicsWorld* world_;
    int slot_ = -1;
    int revision_ = 0;
    bool enabled_ = true;
    bool isTrigger_ = false;
    bool isStatic_ = false;
    Vector3 center_;
    Subject<Ref<Collider>> enter_;
    Subject<Ref<Collider>> exit_;
};

}  // namespace sixages
