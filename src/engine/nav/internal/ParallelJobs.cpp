// Jobs are handed out through one atomic counter, so a thread that finishes early takes the next one and
// uneven jobs even out. The workers are started once, on the first call that has more than one job, and
// then wait on a condition variable between calls: a call's jobs take a couple of milliseconds each, and
// starting a thread per job per call cost a good part of that; a waiting worker uses no core.
// One call at a time uses the workers. A call made while they are busy (from another thread, or from inside
// a job) runs its jobs on its own thread, which gives the same results, only later.
#include "engine/nav/internal/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace sixages::nav {
namespace {

thread_local bool insideJob = false;  // this thread is running a job of some call

// One call's jobs, shared by the caller and the workers that join it.
struct Batch {
    const std::function<void(std::size_t)>* job = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> errors;

    void Work() {
        const bool outer = insideJob;
        insideJob = true;
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            try {
                (*job)(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
        insideJob = outer;
    }
};

class WorkerPool {
public:
    explicit WorkerPool(std::size_t workers) {
        for (std::size_t t = 0; t < workers; ++t) {
            try {
                threads_.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
                break;  // the workers made so far and the callers do all the jobs
            }
        }
    }
    ~WorkerPool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        threads_.clear();  // joins
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs the batch with up to `helpers` workers beside the calling thread; false, having run nothing,
    // when another call has the workers.
    bool TryRun(Batch& batch, std::size_t helpers) {
        const std::unique_lock calling(calling_, std::try_to_lock);
        if (!calling.owns_lock()) {
            return false;
        }
        Open(batch, helpers);
        batch.Work();
        Close();
        return true;
    }

private:
    void Open(Batch& batch, std::size_t helpers) {
        {
            const std::lock_guard lock(mutex_);
            batch_ = &batch;
            wanted_ = std::min(helpers, threads_.size());
            joined_ = 0;
            ++generation_;
        }
        wake_.notify_all();
    }
    // Lets no more workers join and waits for the ones that did.
    void Close() {
        std::unique_lock lock(mutex_);
        batch_ = nullptr;
        done_.wait(lock, [this] { return working_ == 0; });
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) {
                return;
            }
            seen = generation_;
            if (batch_ == nullptr || joined_ >= wanted_) {
                continue;
            }
            Batch& batch = *batch_;
            ++joined_;
            ++working_;
            lock.unlock();
            batch.Work();
            lock.lock();
            if (--working_ == 0) {
                done_.notify_all();
            }
        }
    }

    std::mutex calling_;  // held by the call that has the workers
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Batch* batch_ = nullptr;
    std::size_t wanted_ = 0;
    std::size_t joined_ = 0;
    std::size_t working_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so the workers start with everything else in place
};

WorkerPool& SharedPool() {
    static WorkerPool pool(HardwareThreads() - 1);
    return pool;
}

}  // namespace

void RunParallel(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t)>& job) {
    Batch batch;
    batch.job = &job;
    batch.count = count;
    batch.errors.resize(count);
    const std::size_t threads = std::min(count, std::max<std::size_t>(maxThreads, 1));
    if (threads <= 1 || insideJob || !SharedPool().TryRun(batch, threads - 1)) {
        batch.Work();
    }
    for (const std::exception_ptr& error : batch.errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

}  // namespace sixages::nav
