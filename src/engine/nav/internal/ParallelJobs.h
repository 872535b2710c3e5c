#pragma once
/// ParallelJobs: independent jobs spread over worker threads kept for the program's life and the calling
/// thread, returning when all are done; the jobs may be known all at once or become known one by one.

#include <cstddef>
#include <functional>
#include <memory>

namespace sixages::nav {

struct JobBatch;

/// Jobs that become known one by one while the caller works out the next: each Add lets a worker start
/// `job(i)` for the next index at once, and Finish runs what is left, the caller's thread among the
/// threads, and returns when every job has returned. A few workers are woken when the stream is made, so
/// their wake-up passes while the caller does the work that finds the jobs; more as jobs are added. Up to
/// `maxThreads` threads run the jobs (the caller's among them); with 1, or inside a job, or while another
/// thread's stream or RunParallel has the workers, the caller runs them all in Finish, which gives the same
/// results. When jobs throw, Finish rethrows the exception of the lowest index after all have finished; a
/// stream destroyed unfinished finishes silently. [Limit: maxThreads >= 1] [Thread: the making thread only]
class JobStream {
public:
    JobStream(std::size_t maxThreads, std::function<void(std::size_t)> job);
    ~JobStream();
    JobStream(const JobStream&) = delete;
    JobStream& operator=(const JobStream&) = delete;

    /// Makes the next job runnable and returns its index, counted from 0. Whatever the job reads must be in
    /// place before the call.
    std::size_t Add();
    /// Runs the jobs not yet taken and waits for the rest; call once.
    void Finish();

private:
    void Close();  // gives the workers back; the batch is closed

    std::function<void(std::size_t)> job_;
    std::unique_ptr<JobBatch> batch_;
    bool pooled_ = false;    // the workers take part
    std::size_t seats_ = 0;  // workers that may join
    std::size_t woken_ = 0;  // workers woken for the stream
    bool finished_ = false;
};

/// Calls `job(i)` once for each i in 0..count-1 on up to `maxThreads` threads, as a JobStream given every
/// job at once; a single job runs on the caller's thread alone. [Limit: maxThreads >= 1]
void RunParallel(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t)>& job);

/// Threads worth using for CPU-bound jobs on this machine: the hardware threads, at least 1; in the browser
/// at most what its thread pool keeps for them (ThreadBudget<Platform>.cpp).
std::size_t HardwareThreads();

}  // namespace sixages::nav
