// A controller is read together with the template that names it, so a wrong path or a faulty controller
// fails at load with the file and JSON path, and every instance of the template plays the same read-only
// controller. Templates naming the same file share one parsed controller while any of them holds it;
// templates are read on the main thread, so the cache needs no lock.
#include "engine/anim/AnimComponents.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {
namespace {

std::shared_ptr<const AnimatorController> SharedController(const std::filesystem::path& file) {
    static std::map<std::string, std::weak_ptr<const AnimatorController>> loaded;
    std::weak_ptr<const AnimatorController>& entry = loaded[file.string()];
    if (auto controller = entry.lock())
        return controller;
    auto controller = LoadAnimatorController(file);
    entry = controller;
    return controller;
}

}  // namespace

template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
    static Decoded<std::shared_ptr<const AnimatorController>> Read(const nlohmann::json& j,
                                                                   const TemplateSite& site,
                                                                   TemplateLoadState& state) {
        if (!j.is_string())
            detail::FailType(site, "the asset path of an animator controller");
        const std::string path = j.get<std::string>();
        detail::CheckAssetExists(state.assetsRoot, path, site);
        return detail::Constant(SharedController(std::filesystem::path(state.assetsRoot) / path));
    }
};

void RegisterAnimComponents() {
    ComponentRegistry::Main()
        .Register<Animator>("Animator")
        .Field("controller", &Animator::SetController)
        .Field("enabled", &Behaviour::SetEnabled);
}

}  // namespace sixages
