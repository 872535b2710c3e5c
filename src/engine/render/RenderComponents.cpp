// Templates name a mesh by its primitive and give the material's fields one by one.
#include "engine/render/RenderComponents.h"

#include <map>
#include <string>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {

template <>
const std::map<std::string, PrimitiveType>& EnumNames<PrimitiveType>::Values() {
    static const std::map<std::string, PrimitiveType> values{
        {"Box", PrimitiveType::Box},         {"Sphere", PrimitiveType::Sphere}, {"Cylinder", PrimitiveType::Cylinder},
        {"Cone", PrimitiveType::Cone},       {"Capsule", PrimitiveType::Capsule}, {"Plane", PrimitiveType::Plane},
        {"Quad", PrimitiveType::Quad}};
    return values;
}

template <>
const std::map<std::string, CameraClearFlags>& EnumNames<CameraClearFlags>::Values() {
    static const std::map<std::string, CameraClearFlags> values{{"SolidColor", CameraClearFlags::SolidColor},
                                                                {"DepthOnly", CameraClearFlags::DepthOnly},
                                                                {"Nothing", CameraClearFlags::Nothing}};
    return values;
}

void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Main();
    registry.Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::SetPrimitive)
        .Field("color", &MeshRenderer::SetColor)
        .Field("unlit", &MeshRenderer::SetUnlit)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::SetFieldOfView)
        .Field("nearClipPlane", &Camera::SetNearClipPlane)
        .Field("farClipPlane", &Camera::SetFarClipPlane)
        .Field("depth", &Camera::SetDepth)
        .Field("clearFlags", &Camera::SetClearFlags)
        .Field("backgroundColor", &Camera::SetBackgroundColor)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<Light>("Light")
        .Field("color", &Light::SetColor)
        .Field("intensity", &Light::SetIntensity)
        .Field("ambientColor", &Light::SetAmbientColor)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<BlobShadow>("BlobShadow")
        .Field("radius", &BlobShadow::SetRadius)
        .Field("opacity", &BlobShadow::SetOpacity)
        .Field("groundHeight", &BlobShadow::SetGroundHeight)
        .Field("fadeHeight", &BlobShadow::SetFadeHeight)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<PostProcessVolume>("PostProcessVolume").Field("enabled", &Behaviour::SetEnabled);
}

}  // namespace sixages
