#pragma once
/// SceneDecoratorContext: bindings and installers that one scene adds to the context of another.

#include <functional>
#include <memory>
#include <vector>

namespace sixages {

class Container;
class IInstaller;

/// Holds what it adds in three groups and installs each group into the container it was initialised with:
/// its scene bindings, its decorator installers, its late decorator installers. Installing before
/// Initialize is std::logic_error "[SceneDecoratorContext] Initialize it with a container first". Main
/// thread only.
class SceneDecoratorContext {
public:
    /// Binds something the decorating scene holds into the decorated container.
    using SceneBinding = std::function<void(Container&)>;

    /// Adds to the scene bindings.
    void AddSceneBinding(SceneBinding binding);
    /// Adds to the decorator installers.
    void AddInstaller(std::shared_ptr<IInstaller> installer);
    /// Adds to the late decorator installers.
    void AddLateInstaller(std::shared_ptr<IInstaller> installer);

    /// Decorates `container` from now on; it must outlive the install calls.
    void Initialize(Container& container) { container_ = &container; }
    /// Runs the scene bindings, in the order added.
    void InstallDecoratorSceneBindings();
    /// Runs the decorator installers, in the order added.
    void InstallDecoratorInstallers();
    /// Runs the late decorator installers, in the order added.
    void InstallLateDecoratorInstallers();

private:
    Container& Decorated() const;
    void Install(const std::vector<std::shared_ptr<IInstaller>>& installers) const;

    Container* container_ = nullptr;
    std::vector<SceneBinding> sceneBindings_;
    std::vector<std::shared_ptr<IInstaller>> installers_;
    std::vector<std::shared_ptr<IInstaller>> lateInstallers_;
};

}  // namespace sixages
