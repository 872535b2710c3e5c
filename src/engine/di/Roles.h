#pragma once
/// Roles: what a context does with the objects of its container at start, every frame and at teardown.

#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"

namespace sixages {

/// Initialised once, when its context starts, after every eager binding has been created.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Called once by the context, in execution order.
    virtual void Initialize() = 0;
};

/// Ticked once per frame by its context, from its start until its teardown.
class ITickable {
public:
    virtual ~ITickable() = default;
    /// Called every frame by the context, in execution order.
    virtual void Tick() = 0;
};

/// The role objects of one container, each list in execution order (lower first, ties in binding order).
/// Disposing (the `IDisposable` role) walks its list backwards.
struct RoleObjects {
    std::vector<std::shared_ptr<IInitializable>> initializables;
    std::vector<std::shared_ptr<ITickable>> tickables;
    std::vector<std::shared_ptr<IDisposable>> disposables;
};

}  // namespace sixages
