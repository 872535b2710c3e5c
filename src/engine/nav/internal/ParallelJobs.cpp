// Jobs are handed out through one atomic counter, so a thread that finishes early takes the next one and
// uneven jobs even out; a thread that has taken an index not yet added spins, yielding, until the caller
// adds it or closes the stream short of it. The workers are started once, on the first stream with more
// than one thread, and sleep on a condition variable between streams: a stream's jobs take a fraction of
// a millisecond each, and starting a thread per job per stream cost a good part of that.
// A stream wakes as many workers as it may use, never the whole pool, and only one of them itself: that one
// wakes the others, so the caller pays a single wake-up (a system call, dearer on a virtual machine) and
// goes back to its own work at once. A worker's wake-up takes tens of microseconds, which is why a stream
// is opened before the work that finds its jobs.
// One stream at a time uses the workers. A stream opened while they are busy (from another thread, or from
// inside a job) runs its jobs on its own thread in Finish, which gives the same results, only later.
#include "engine/nav/internal/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace sixages::nav {
namespace {

using Clock = std::chrono::steady_clock;
// How long a finished caller spins for the workers' last jobs before it sleeps until they are done.
constexpr Clock::duration kSpinBeforeSleep = std::chrono::milliseconds(5);

thread_local bool insideJob = false;  // this thread is running a job of some stream

}  // namespace

// One stream's jobs, shared by the caller and the workers that join it.
struct JobBatch {
    const std::function<void(std::size_t)>* job = nullptr;
    std::atomic<std::size_t> added{0};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> closed{false};
    std::atomic<bool> cancelled{false};
    std::mutex errorMutex;
    std::size_t errorIndex = std::numeric_limits<std::size_t>::max();
    std::exception_ptr error;

    // Runs jobs until the stream is closed and every added job is taken.
    void Work() {
        const bool outer = insideJob;
        insideJob = true;
        for (std::size_t i = next.fetch_add(1); Await(i); i = next.fetch_add(1)) {
            if (cancelled.load()) {
                continue;
            }
            try {
                (*job)(i);
            } catch (...) {
                Record(i, std::current_exception());
            }
        }
        insideJob = outer;
    }

    // Waits until job `i` is added (true) or the stream is closed without it (false).
    bool Await(std::size_t i) const {
        while (i >= added.load()) {
            if (closed.load()) {
                return i < added.load();  // the adding thread closes after its last Add
            }
            std::this_thread::yield();
        }
        return true;
    }

    void Record(std::size_t i, std::exception_ptr thrown) {
        const std::lock_guard lock(errorMutex);
        if (i < errorIndex) {
            errorIndex = i;
            error = std::move(thrown);
        }
    }
};

namespace {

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

    // Lets up to `helpers` workers join the batch, waking them now; false, having done nothing, when another
    // stream has the workers. A true is followed by Close on the same thread.
    bool Open(JobBatch& batch, std::size_t helpers) {
        if (!calling_.try_lock()) {
            return false;
        }
        bool wake = false;
        {
            const std::lock_guard lock(mutex_);
            batch_ = &batch;
            seats_ = std::min(helpers, threads_.size());
            fanOut_ = seats_ > 0 ? seats_ - 1 : 0;
            wake = seats_ > 0;
        }
        if (wake) {
            wake_.notify_one();  // that worker wakes the others
        }
        return true;
    }

    // Lets no more workers join and waits for the ones that did: spinning first, since they are at most one
    // job from done and a sleeping caller would pay a wake-up on top.
    void Close() {
        {
            const std::lock_guard lock(mutex_);
            batch_ = nullptr;
            seats_ = 0;
            fanOut_ = 0;
        }
        const Clock::time_point until = Clock::now() + kSpinBeforeSleep;
        while (working_.load() > 0 && Clock::now() < until) {
            std::this_thread::yield();
        }
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return working_.load() == 0; });
        }
        calling_.unlock();
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || seats_ > 0; });
            if (stopping_) {
                return;
            }
            --seats_;
            ++working_;
            const std::size_t others = std::exchange(fanOut_, 0);
            JobBatch& batch = *batch_;
            lock.unlock();
            for (std::size_t w = 0; w < others; ++w) {
                wake_.notify_one();
            }
            batch.Work();
            lock.lock();
            if (--working_ == 0) {
                done_.notify_all();
            }
        }
    }

    std::mutex calling_;  // held by the stream that has the workers
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    JobBatch* batch_ = nullptr;
    std::size_t seats_ = 0;   // workers that may still join the open stream
    std::size_t fanOut_ = 0;  // of those, the ones the first to join wakes
    std::atomic<std::size_t> working_{0};
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so the workers start with everything else in place
};

WorkerPool& SharedPool() {
    static WorkerPool pool(HardwareThreads() - 1);
    return pool;
}

}  // namespace

JobStream::JobStream(std::size_t maxThreads, std::function<void(std::size_t)> job)
    : job_(std::move(job)), batch_(std::make_unique<JobBatch>()) {
    batch_->job = &job_;
    pooled_ = maxThreads > 1 && !insideJob && SharedPool().Open(*batch_, maxThreads - 1);
}

JobStream::~JobStream() {
    if (!finished_) {
        batch_->cancelled.store(true);
        Close();
    }
}

std::size_t JobStream::Add() {
    const std::size_t index = batch_->added.load();
    batch_->added.store(index + 1);
    return index;
}

void JobStream::Finish() {
    finished_ = true;
    batch_->closed.store(true);
    batch_->Work();
    Close();
    if (batch_->error) {
        std::rethrow_exception(batch_->error);
    }
}

void JobStream::Close() {
    batch_->closed.store(true);
    if (pooled_) {
        SharedPool().Close();
    }
}

void RunParallel(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t)>& job) {
    JobStream stream(std::min(count, std::max<std::size_t>(maxThreads, 1)), job);
    for (std::size_t i = 0; i < count; ++i) {
        stream.Add();
    }
    stream.Finish();
}

}  // namespace sixages::nav
