/*
 * Makes the three collider types known to the component registry, tying template field names to
 * setters. A shared helper registers the fields common to all colliders, then each type adds its
 * own dimensions to the builder it returns.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {
namespace {

template <class T>
ComponentTypeBuilder<T> RegisterCollider(const char* name) {
    auto builder = ComponentRegistry::Main().Register<T>(name);
    // These setters belong to the Collider base, so one list serves every T derived from it.
    builder.Field("center", &Collider::SetCenter)
        .Field("isTrigger", &Collider::SetIsTrigger)
        .Field("isStatic", &Collider::SetStatic)
        .Field("enabled", &Collider::SetEnabled);
    return builder;
}

}  // namespace

void RegisterPhysicsComponents() {
    RegisterCollider<BoxCollider>("BoxCollider").Field("size", &BoxCollider::SetSize);
    RegisterCollider<SphereCollider>("SphereCollider").Field("radius", &SphereCollider::SetRadius);
    RegisterCollider<CapsuleCollider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::SetRadius)
        .Field("height", &CapsuleCollider::SetHeight);
}

}  // namespace sixages
