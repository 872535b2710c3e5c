#pragma once
/// AnimationEventRegistry: the methods that animation events may call by name on the behaviours of an
/// animator's scene object.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/scene/Behaviour.h"

namespace sixages {

class SceneObject;

/// Process-wide table from event method names to member functions of behaviour types. Main thread only.
class AnimationEventRegistry {
public:
    /// Lets events named `method` call `function` on behaviours that are a T; replaces an earlier
    /// registration of the same name for T.
    template <class T>
    requires std::derived_from<T, Behaviour>
    static void Register(std::string method, void (T::*function)()) {
        Add(std::move(method), typeid(T), [function](Behaviour& behaviour) {
            T* receiver = dynamic_cast<T*>(&behaviour);
            if (receiver != nullptr) {
                (receiver->*function)();
            }
            return receiver != nullptr;
        });
    }
    /// Calls `method` on each behaviour of `target` (enabled or not, in the order added) whose type
    /// registered it, once per behaviour; returns how many were called. Behaviours destroyed by an
    /// earlier call are skipped.
    static int Invoke(SceneObject& target, std::string_view method);

private:
    // Calls the method when the behaviour is of the receiver's type; says whether it was.
    using Receiver = std::function<bool(Behaviour&)>;

    static void Add(std::string method, std::type_index type, Receiver receiver);
};

}  // namespace sixages
