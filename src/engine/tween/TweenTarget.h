#pragma once
/// TweenTarget: the object a tween works on, as far as killing it and noticing its end are concerned.

#include <functional>
#include <utility>

namespace sixages {

/// Identifies what a tween drives. A tween whose object is gone stops at its next step without writing
/// and without running its completion callback.
struct TweenTarget {
    /// No key, always alive.
    TweenTarget() = default;
    /// Keyed by `key`, alive while `isAlive` says so (always when empty); a bare key converts implicitly.
    TweenTarget(const void* key, std::function<bool()> isAlive = {})
        : key(key), isAlive(std::move(isAlive)) {}

    /// What TweenManager::KillAll matches; null for none.
    const void* key = nullptr;
    /// Whether the object still exists; empty means it always does.
    std::function<bool()> isAlive;
};

}  // namespace sixages
