#pragma once
/// ParallelJobs: independent jobs spread over worker threads kept for the program's life and the calling
/// thread, returning when all are done.

#include <cstddef>
#include <functional>

namespace sixages::nav {

/// Calls `job(i)` once for each i in 0..count-1, on up to `maxThreads` threads (the caller's among them),
/// and returns when every call has returned. A single job runs on the caller's thread alone, and so do the
/// jobs of a call made from inside a job or while another thread's call has the workers. When jobs
/// throw, the exception of the lowest index is rethrown after all have finished. [Limit: maxThreads >= 1]
void RunParallel(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t)>& job);

/// Threads worth using for CPU-bound jobs on this machine: the hardware threads, at least 1; in the browser
/// at most what its thread pool keeps for them (ThreadBudget<Platform>.cpp).
std::size_t HardwareThreads();

}  // namespace sixages::nav
