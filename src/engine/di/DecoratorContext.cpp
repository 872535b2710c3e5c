// A decorator does not start a context of its own: whoever drives it (DecoratorContextExtensions::Run)
// decides when the decorated container is filled, so the three groups stay separate calls.
#include "engine/di/DecoratorContext.h"

#include <stdexcept>
#include <utility>

#include "engine/di/Installer.h"

namespace sixages {

void SceneDecoratorContext::AddSceneBinding(SceneBinding binding) {
    sceneBindings_.push_back(std::move(binding));
}

void SceneDecoratorContext::AddInstaller(std::shared_ptr<IInstaller> installer) {
    installers_.push_back(std::move(installer));
}

void SceneDecoratorContext::AddLateInstaller(std::shared_ptr<IInstaller> installer) {
    lateInstallers_.push_back(std::move(installer));
}

void SceneDecoratorContext::InstallDecoratorSceneBindings() {
    Container& container = Decorated();
    for (const auto& binding : sceneBindings_) {
        binding(container);
    }
}

void SceneDecoratorContext::InstallDecoratorInstallers() {
    Install(installers_);
}

void SceneDecoratorContext::InstallLateDecoratorInstallers() {
    Install(lateInstallers_);
}

Container& SceneDecoratorContext::Decorated() const {
    if (container_ == nullptr) {
        throw std::logic_error("[SceneDecoratorContext] Initialize it with a container first");
    }
    return *container_;
}

void SceneDecoratorContext::Install(const std::vector<std::shared_ptr<IInstaller>>& installers) const {
    Container& container = Decorated();
    for (const auto& installer : installers) {
        installer->InstallBindings(container);
    }
}

}  // namespace sixages
