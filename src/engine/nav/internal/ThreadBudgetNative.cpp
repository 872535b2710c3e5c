// The desktop builds navigation tiles on every core.
#include <algorithm>
#include <thread>

#include "engine/nav/internal/ParallelJobs.h"

namespace sixages::nav {

std::size_t HardwareThreads() {
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace sixages::nav
