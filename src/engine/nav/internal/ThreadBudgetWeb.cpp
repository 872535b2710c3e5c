// In the browser every thread is a web worker from a pool made when the page loads; a thread asked for
// beyond the pool only starts once the main thread returns to the browser, which a navigation build that
// waits for its workers never does. The build therefore takes at most SIXAGES_NAV_THREADS threads (the main
// thread included), which the pool is sized to cover beside the game's other threads.
#include <algorithm>
#include <thread>

#include "engine/nav/internal/ParallelJobs.h"

namespace sixages::nav {

std::size_t HardwareThreads() {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min<std::size_t>(cores, SIXAGES_NAV_THREADS);
}

}  // namespace sixages::nav
