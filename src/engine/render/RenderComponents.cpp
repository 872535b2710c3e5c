// Templates name a mesh by its primitive and give the material's fields one by one. A particle effect's
// settings are one object whose members may each be left out and keep the defaults of ParticleSettings.
#include "engine/render/RenderComponents.h"

#include <map>
#include <string>

#include "engine/render/Backdrop.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/TintFlash.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {
namespace {
// Each particle has room set aside when it is emitted: a template may not ask for more than this.
constexpr int kMaxParticles = 100000;
}  // namespace

// Pairs the spelling used in templates with each shape. The match is by exact std::string, so
// "box" does not find "Box". A shape added to PrimitiveType needs an entry here too, or no
// template can name it.
template <>
const std::map<std::string, PrimitiveType>& EnumNames<PrimitiveType>::Values() {
    // Built on the first call and kept for the program's life, so the reference handed out stays
    // valid.
    static const std::map<std::string, PrimitiveType> values{
        {"Box", PrimitiveType::Box},           {"Sphere", PrimitiveType::Sphere},
        {"Cylinder", PrimitiveType::Cylinder}, {"Cone", PrimitiveType::Cone},
        {"Capsule", PrimitiveType::Capsule},   {"Plane", PrimitiveType::Plane},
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

// Lets a whole ParticleSettings stand as one template field. A specialization must be declared
// before anything instantiates it, so this and the name tables above stay ahead of
// RegisterRenderComponents, which uses them.
template <>
struct FieldCodec<ParticleSettings> {
    static Decoded<ParticleSettings> Read(const nlohmann::json& j, const TemplateSite& site,
                                          TemplateLoadState&) {
        const JsonCursor node = site.At(j);
        // A new member needs its key in this list as well as a read below.
        node.AllowOnly({"duration", "looping", "playOnAwake", "startLifetime", "startSpeed", "startSize",
                        "endSize", "startColor", "endColor", "gravity", "emissionRate", "bursts", "coneAngle",
                        "maxParticles", "sleepWhenDone"});
        ParticleSettings settings;
        // Each fallback is the member's own value in the fresh object, so a key left out keeps the
        // ParticleSettings default and no default is repeated here.
        settings.duration = node.Or("duration", settings.duration);
        settings.looping = node.Or("looping", settings.looping);
        settings.playOnAwake = node.Or("playOnAwake", settings.playOnAwake);
        settings.startLifetime = node.Or("startLifetime", settings.startLifetime);
        settings.startSpeed = node.Or("startSpeed", settings.startSpeed);
        settings.startSize = node.Or("startSize", settings.startSize);
        settings.endSize = node.Or("endSize", settings.endSize);
        settings.sleepWhenDone = node.Or("sleepWhenDone", settings.sleepWhenDone);
        settings.startColor = node.Or("startColor", settings.startColor);
        settings.endColor = node.Or("endColor", settings.endColor);
        settings.gravity = node.Or("gravity", settings.gravity);
        settings.emissionRate = node.Or("emissionRate", settings.emissionRate);
        settings.coneAngle = node.Or("coneAngle", settings.coneAngle);
        // Read apart from the others because it is range-checked: 0 and 100000 pass, 100001 does
        // not. Without the key the default stands.
        if (const auto maxParticles = node.Find("maxParticles")) {
            settings.maxParticles = maxParticles->IntegerIn(0, kMaxParticles);
        }
        // Unlike the settings around it, a burst has no defaults: time and count are both read as
        // required. The limit holds for each burst's count by itself, and bursts keep the order of
        // the template.
        for (const JsonCursor& burst : node.ElementsOr("bursts")) {
            burst.AllowOnly({"time", "count"});
            settings.bursts.push_back(
                {burst.At("time").Number(), burst.At("count").IntegerIn(0, kMaxParticles)});
        }
        // The settings depend on the JSON alone, so the load state goes unused. They are moved out
        // here and must not be read afterwards.
        return detail::Constant(std::move(settings));
    }
};

// Ties each template key to the setter that receives its decoded value. The strings are what
// templates spell, so renaming one breaks the templates that use it, while a setter can be renamed
// freely.
void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Main();
    registry.Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::SetPrimitive)
        .Field("color", &MeshRenderer::SetColor)
        .Field("unlit", &MeshRenderer::SetUnlit)
        .Field("rim", &MeshRenderer::SetRim)
        .Field("silhouette", &MeshRenderer::SetSilhouette)
        .Field("enabled", &Behaviour::SetEnabled);
    // RenderSystem draws cameras by ascending depth, so depth 1 lands over depth 0. A cullingMask
    // of 0 makes a camera that clears but draws no renderers, shadows or particles.
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::SetFieldOfView)
        .Field("nearClipPlane", &Camera::SetNearClipPlane)
        .Field("farClipPlane", &Camera::SetFarClipPlane)
        .Field("depth", &Camera::SetDepth)
        .Field("clearFlags", &Camera::SetClearFlags)
        .Field("backgroundColor", &Camera::SetBackgroundColor)
        .Field("cullingMask", &Camera::SetCullingMask)
        .Field("enabled", &Behaviour::SetEnabled);
    // Fog is no field of the light: RenderSystem takes it from the post-processing profile.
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
    // If a template leaves this enabled, the first Update finds no time left and switches it off,
    // with no renderer colours touched.
    registry.Register<TintFlash>("TintFlash")
        .Field("color", &TintFlash::SetColor)
        .Field("seconds", &TintFlash::SetSeconds)
        .Field("strength", &TintFlash::SetStrength)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<Backdrop>("Backdrop").Field("enabled", &Behaviour::SetEnabled);
    // The profile cannot be given in a template: a volume made from one starts neutral until
    // SetProfile is called.
    registry.Register<PostProcessVolume>("PostProcessVolume").Field("enabled", &Behaviour::SetEnabled);
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("settings", &ParticleSystem::SetSettings)
        .Field("enabled", &Behaviour::SetEnabled);
}

}  // namespace sixages
