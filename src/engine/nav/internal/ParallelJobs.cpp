// Jobs are handed out through one atomic counter, so a thread that finishes early takes the next one and
// uneven jobs even out. Threads are made per call: a call runs jobs that take milliseconds each, against
// tens of microseconds to start a thread, and idle workers would hold cores the rest of the frame needs.
#include "engine/nav/internal/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace sixages::nav {

void RunParallel(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            try {
                job(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        const std::size_t threads = std::min(count, std::max<std::size_t>(maxThreads, 1));
        for (std::size_t t = 1; t < threads; ++t) {
            try {
                workers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // the threads made so far and this one do all the jobs
            }
        }
        work();
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

std::size_t HardwareThreads() {
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace sixages::nav
