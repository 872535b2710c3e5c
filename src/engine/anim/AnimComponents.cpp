// A controller is read together with the template that names it, so a wrong path or a faulty controller
// fails at load with the file and JSON path, and every instance of the template plays the same read-only
// controller.
#include "engine/anim/AnimComponents.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/json/Files.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {

template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
    static Decoded<std::shared_ptr<const AnimatorController>> Read(const nlohmann::json& j,
                                                                   const TemplateSite& site,
                                                                   TemplateLoadState& state) {
        if (!j.is_string())
            detail::FailType(site, "the asset path of an animator controller");
        const std::string path = j.get<std::string>();
        detail::CheckAssetExists(state.assetsRoot, path, site);
        const std::filesystem::path file = std::filesystem::path(state.assetsRoot) / path;
        auto controller = std::make_shared<const AnimatorController>(
            ParseAnimatorController(ReadTextFile(file), file.string()));
        return detail::Constant<std::shared_ptr<const AnimatorController>>(std::move(controller));
    }
};

void RegisterAnimComponents() {
    ComponentRegistry::Main()
        .Register<Animator>("Animator")
        .Field("controller", &Animator::SetController)
        .Field("enabled", &Behaviour::SetEnabled);
}

}  // namespace sixages
