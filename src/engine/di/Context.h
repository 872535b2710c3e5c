#pragma once
/// Context: a container with its installers and its life: started once, ticked every frame, torn down.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Roles.h"

namespace sixages {

class IInstaller;

/// The project context (no parent) lives for the whole program; a scene context's container is a child
/// of the project container and lives as long as its scene. Start runs the installers in order, creates
/// the eager bindings and initialises the role objects in execution order; Tick ticks them in that order;
/// Dispose (also run on destruction) disposes them in reverse. A parent context must outlive its
/// children. Main thread only.
class Context {
public:
    /// A context called `name` (e.g. "[GAME CONTEXT]"), child of `parent` when one is given.
    explicit Context(std::string name, Context* parent = nullptr);
    /// Tears the context down as Dispose does.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The name the context is found by.
    const std::string& Name() const { return name_; }
    /// The parent context; null for the project context.
    Context* Parent() const { return parent_; }
    /// The context's container.
    Container& GetContainer() { return container_; }
    /// Whether Start has run.
    bool IsStarted() const { return started_; }

    /// Appends an installer to run at Start.
    void AddInstaller(std::shared_ptr<IInstaller> installer);
    /// Installs, creates eager bindings, initialises. Throws std::runtime_error
    /// "[Context] <name> has already started" when called again.
    void Start();
    /// Ticks every tickable, in execution order; nothing before Start or after Dispose.
    void Tick();
    /// Disposes every disposable in reverse execution order, once; later calls do nothing.
    void Dispose();

    /// The first living child context, in creation order, called exactly `name`; null if none.
    Context* FindChild(std::string_view name) const;

private:
    std::string name_;
    Context* parent_;
    Container container_;
    std::vector<std::shared_ptr<IInstaller>> installers_;
    std::vector<Context*> children_;
    RoleObjects roles_;
    bool started_ = false;
};

}  // namespace sixages
