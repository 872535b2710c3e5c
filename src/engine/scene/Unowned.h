#pragma once
/// Unowned: a shared pointer to a scene object's component that does not own it, for handing components out
/// through a container while their scene object keeps them.

#include <memory>

namespace sixages {

/// Points at `component` and never deletes it; it dangles once the component's object is destroyed, so
/// whoever holds it must let go first (a scene's container goes before its scene's objects).
template <class T>
std::shared_ptr<T> Unowned(T& component) {
    return std::shared_ptr<T>(&component, [](T*) {});
}

}  // namespace sixages
