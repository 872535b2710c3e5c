// A surface's settings are an asset of their own, read together with the template that names them, so a
// faulty settings file fails at load and every instance gets the same settings; a ground's size is
// written as [x, z].
#include "engine/nav/NavComponents.h"

#include <filesystem>
#include <string>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSettings.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {

template <>
struct FieldCodec<NavSettings> {
    static Decoded<NavSettings> Read(const nlohmann::json& j, const TemplateSite& site,
                                     TemplateLoadState& state) {
        if (!j.is_string())
            detail::FailType(site, "the asset path of navigation settings");
        const std::string path = j.get<std::string>();
        detail::CheckAssetExists(state.assetsRoot, path, site);
        return detail::Constant(LoadNavSettings(std::filesystem::path(state.assetsRoot) / path));
    }
};

void RegisterNavComponents() {
    auto& registry = ComponentRegistry::Main();
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Field("settings", &NavMeshSurface::SetSettings)
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::SetSpeed, NumberAtLeast{0.0f})
        .Field("angularSpeed", &NavMeshAgent::SetAngularSpeed, NumberAtLeast{0.0f})
        .Field("acceleration", &NavMeshAgent::SetAcceleration, NumberAtLeast{0.0f})
        .Field("stoppingDistance", &NavMeshAgent::SetStoppingDistance, NumberAtLeast{0.0f})
        .Field("enabled", &Behaviour::SetEnabled);
    registry.Register<NavGround>("NavGround")
        .Field("size", &NavGround::SetSizeXZ, NumberAtLeast{0.0f})
        .Field("navMarked", &NavGround::SetNavMarked);
    registry.Register<NavBox>("NavBox")
        .Field("center", &NavBox::SetCenter)
        .Field("size", &NavBox::SetSize, NumberAtLeast{0.0f})
        .Field("navMarked", &NavBox::SetNavMarked);
}

}  // namespace sixages
