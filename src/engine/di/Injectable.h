#pragma once
/// Injection after construction, for objects that cannot take their services as constructor arguments.

namespace sixages {

class Container;

/// Receives its services from a container once it exists: the container calls Inject on every object it
/// creates, and `Container::Inject` lets the code that made an object itself (e.g. a template
/// instantiation) do the same.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    /// Takes what the object needs from `container`, which outlives the object's use of it.
    virtual void Inject(Container& container) = 0;
};

}  // namespace sixages
