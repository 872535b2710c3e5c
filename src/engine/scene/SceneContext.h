#pragma once
/// SceneContext: the dependency-injection context of a scene, carried by a scene object named after it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace sixages {

class Context;
class IInstaller;

/// The context that lives as long as the program; scene contexts are its children.
class ProjectContext {
public:
    /// The project context, made on first use (named "[PROJECT CONTEXT]").
    static Context& Get();
    /// Disposes and forgets the project context (program end, tests). Scene contexts must be gone first.
    static void Reset();
};

/// Installers by the names scene files use for them.
class InstallerRegistry {
public:
    using Factory = std::function<std::shared_ptr<IInstaller>()>;
    /// Registers (or replaces) the installer called `name`.
    static void Register(std::string name, Factory factory);
    /// A new installer; std::invalid_argument "[SceneContext] Unknown installer: <name>" if none.
    static std::shared_ptr<IInstaller> Create(const std::string& name);
};

/// Holds the names of its scene's installers; Run starts a context named after its scene object, as a
/// child of the project context. Destroying the object (with its scene) disposes the context.
class SceneContext final : public Behaviour {
public:
    SceneContext();
    ~SceneContext() override;

    /// The installers Run will use, in order.
    void SetInstallers(std::vector<std::string> names) { installers_ = std::move(names); }
    /// Whether the context runs by itself when its object starts (the first scene's), rather than when
    /// someone calls Run.
    void SetRunOnStart(bool runOnStart) { runOnStart_ = runOnStart; }

    /// Installs, creates eager bindings and initialises (once), then injects every injectable component of
    /// this scene from the new container.
    void Run();
    /// The running context. [Limit: after Run, until the object is destroyed]
    Context& GetContext() const { return *context_; }

    /// Registers the type for templates and scene files:
    /// {"type": "SceneContext", "installers": [names], "runOnStart": bool (default false)}.
    static void RegisterType();
    /// Every scene context on objects of the loaded scenes, in scene and hierarchy order.
    static std::vector<SceneContext*> FindAll();
    /// Ticks the project context, then every running scene context (the update phase's container tick).
    static void TickAll();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::string> installers_;
    bool runOnStart_ = false;
    std::unique_ptr<Context> context_;
};

}  // namespace sixages
