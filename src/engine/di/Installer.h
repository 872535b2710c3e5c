#pragma once
/// Installer: one step of filling a context's container with bindings.

namespace sixages {

class Container;

/// Registers bindings (and may create objects through the container) when its context starts.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    /// Adds this installer's bindings to `container`, in the order they should be collected.
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace sixages
