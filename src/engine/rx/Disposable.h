#pragma once
/// Disposables: handles that end something (a subscription, a timer, a service) when disposed.

#include <functional>
#include <memory>

namespace sixages {

/// Something that can be ended once; disposing again does nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Ends what this handle stands for. Idempotent.
    virtual void Dispose() = 0;
};

/// Shared handle to a disposable, as returned by every Subscribe.
using DisposablePtr = std::shared_ptr<IDisposable>;

/// Makers of the simple disposables.
class Disposable {
public:
    /// A disposable that runs `action` on its first Dispose and never again.
    static DisposablePtr Create(std::function<void()> action);
    /// A disposable whose Dispose does nothing.
    static DisposablePtr Empty();
};

}  // namespace sixages
