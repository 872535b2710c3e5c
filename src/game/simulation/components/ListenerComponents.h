#pragma once
/// Listener components: callbacks that systems call when something about the entity changes.

#include <functional>

namespace sixages::game {

/// Marks listener components; nothing inspects it at run time.
class IListener {};

/// Availability listener, called by IsAvailableSetViewSystem with true or false.
struct IsAvailableListenerComponent : IListener {
    std::function<void(bool)> Value;
};

/// Generic listener; the timer entity carries ListenerComponent<Timer>.
template <class T>
struct ListenerComponent {
    std::function<void(T)> Action;
};

}  // namespace sixages::game
