/*
 * Turns the light's current rotation and colours into shader input on each call, and keeps the
 * light in its ActiveList from OnEnable until OnDisable.
 */
#include "engine/render/Light.h"

#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"

namespace sixages {

Lighting Light::ToLighting() const {
    Lighting lighting;
    lighting.lightDirection = GetTransform().Forward();
    lighting.lightColor = color_ * intensity_;
    lighting.ambientColor = ambient_;
    return lighting;
}

void Light::OnEnable() {
    ActiveList<Light>::Add(this);
}

void Light::OnDisable() {
    ActiveList<Light>::Remove(this);
}

}  // namespace sixages
