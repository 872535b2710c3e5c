#pragma once
/// BackgroundCompletions: the once-per-frame check that hands finished background work back to the main
/// thread, at the end of the update phase.

#include <cstddef>
#include <functional>

namespace sixages {
class FrameLoop;
}

namespace sixages::game {

/// Checks registered by the background executors. Main thread only.
class BackgroundCompletions {
public:
    /// Where Poll runs in the update phase: after the container tickables, rx and the dispatcher.
    static constexpr int kUpdateOrder = 100;

    /// Registers `check`, called at every later Poll until it returns true (its work was handed back).
    /// A check registered during a Poll is first called by the next one.
    static void Watch(std::function<bool()> check);
    /// Calls every check registered before this call began. Once per frame.
    static void Poll();
    /// Number of checks still waiting.
    static std::size_t Count();
    /// Makes `loop` call Poll in every update phase, at kUpdateOrder.
    static void AddTo(FrameLoop& loop);
};

}  // namespace sixages::game
