// Jobs are handed out through one atomic counter, so a thread that finishes early takes the next one and
// uneven jobs even out; a thread that has taken an index not yet added spins, yielding, until the caller
// adds it or closes the stream short of it. The workers are started once, on the first stream with more
// than one thread, and sleep each on its own semaphore between streams: a stream's jobs take a fraction
// of a millisecond each, and starting a thread per job per stream cost a good part of that.
// A stream wakes a few workers when it opens, and only one of them itself: that one wakes the others, so
// the caller pays a single wake-up (a system call, dearer on a virtual machine) and goes back to its own
// work at once. A worker's wake-up takes tens of microseconds, which is why a stream is opened before the
// work that finds its jobs. Further workers, up to the stream's threads, are woken one per job beyond the
// threads awake, never the whole pool. The workers that went idle last are woken first: their cores
// still hold the memory the last jobs used, so the same few serve stream after stream (a cold step's
// builds ran 6 % faster on 4 threads, 15 % on 8, than when the workers took turns).
// One stream at a time uses the workers. A stream opened while they are busy (from another thread, or from
// inside a job) runs its jobs on its own thread in Finish, which gives the same results, only later.
#include "engine/nav/internal/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace sixages::nav {
namespace {

using Clock = std::chrono::steady_clock;
// How long a finished caller spins for the workers' last jobs before it sleeps until they are done.
constexpr Clock::duration kSpinBeforeSleep = std::chrono::milliseconds(5);
// Workers a stream wakes before it has jobs: a few, since a stream that finds none wastes their wake-ups;
// the others are woken as the jobs come to outnumber the threads awake.
constexpr std::size_t kEarlyWorkers = 3;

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
            auto worker = std::make_unique<Worker>();
            try {
                worker->thread = std::jthread([this, w = worker.get()] { Serve(*w); });
            } catch (const std::system_error&) {
                break;  // the workers made so far and the callers do all the jobs
            }
            idle_.push_back(worker.get());
            workers_.push_back(std::move(worker));
        }
    }
    ~WorkerPool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        for (const auto& worker : workers_) {
            worker->wake.release();
        }
        workers_.clear();  // joins
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Lets up to `helpers` workers join the batch and wakes `early` of them now; returns how many may join,
    // or nothing, having done nothing, when another stream has the workers. A value is followed by Close
    // on the same thread.
    std::optional<std::size_t> Open(JobBatch& batch, std::size_t helpers, std::size_t early) {
        if (!calling_.try_lock()) {
            return std::nullopt;
        }
        Worker* first = nullptr;
        std::size_t seats = 0;
        {
            const std::lock_guard lock(mutex_);
            batch_ = &batch;
            seats_ = std::min(helpers, workers_.size());
            seats = seats_;
            const std::size_t woken = std::min({early, seats_, idle_.size()});
            if (woken > 0) {
                first = TakeIdle();
            }
            for (std::size_t w = 1; w < woken; ++w) {
                fanOut_.push_back(TakeIdle());
            }
        }
        if (first != nullptr) {
            first->wake.release();  // that worker wakes the others
        }
        return seats;
    }

    // Wakes one more worker for the open stream, if one is idle.
    void WakeOne() {
        Worker* worker = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                worker = TakeIdle();
            }
        }
        if (worker != nullptr) {
            worker->wake.release();
        }
    }

    // Lets no more workers join and waits for the ones that did: spinning first, since they are at most one
    // job from done and a sleeping caller would pay a wake-up on top.
    void Close() {
        {
            const std::lock_guard lock(mutex_);
            batch_ = nullptr;
            seats_ = 0;
            idle_.insert(idle_.end(), fanOut_.begin(), fanOut_.end());  // never woken after all
            fanOut_.clear();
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
    struct Worker {
        std::binary_semaphore wake{0};
        std::jthread thread;  // last, so it is joined before the semaphore goes
    };

    // The worker that went idle last, whose core most likely still holds what the last jobs touched.
    // Under mutex_.
    Worker* TakeIdle() {
        Worker* worker = idle_.back();
        idle_.pop_back();
        return worker;
    }

    void Serve(Worker& self) {
        while (true) {
            self.wake.acquire();
            std::unique_lock lock(mutex_);
            if (stopping_) {
                return;
            }
            if (batch_ == nullptr || seats_ == 0) {
                idle_.push_back(&self);  // woken for a stream that has closed
                continue;
            }
            --seats_;
            ++working_;
            const std::vector<Worker*> others = std::exchange(fanOut_, {});
            JobBatch& batch = *batch_;
            lock.unlock();
            for (Worker* other : others) {
                other->wake.release();
            }
            batch.Work();
            lock.lock();
            idle_.push_back(&self);
            if (--working_ == 0) {
                done_.notify_all();
            }
        }
    }

    std::mutex calling_;  // held by the stream that has the workers
    std::mutex mutex_;
    std::condition_variable done_;
    JobBatch* batch_ = nullptr;
    std::size_t seats_ = 0;        // workers that may still join the open stream
    std::vector<Worker*> fanOut_;  // woken by the first worker to join
    std::vector<Worker*> idle_;    // the last to go idle last
    std::atomic<std::size_t> working_{0};
    bool stopping_ = false;
    // Last, so the workers start with everything else in place.
    std::vector<std::unique_ptr<Worker>> workers_;
};

WorkerPool& SharedPool() {
    static WorkerPool pool(HardwareThreads() - 1);
    return pool;
}

}  // namespace

JobStream::JobStream(std::size_t maxThreads, std::function<void(std::size_t)> job)
    : job_(std::move(job)), batch_(std::make_unique<JobBatch>()) {
    batch_->job = &job_;
    if (maxThreads > 1 && !insideJob) {
        const std::optional<std::size_t> seats = SharedPool().Open(*batch_, maxThreads - 1, kEarlyWorkers);
        pooled_ = seats.has_value();
        seats_ = seats.value_or(0);
        woken_ = std::min(seats_, kEarlyWorkers);
    }
}

JobStream::~JobStream() {
    if (!finished_) {
        batch_->cancelled.store(true);
        batch_->closed.store(true);
        Close();
    }
}

std::size_t JobStream::Add() {
    const std::size_t index = batch_->added.load();
    batch_->added.store(index + 1);
    if (woken_ < seats_ && index + 1 > woken_ + 1) {
        ++woken_;
        SharedPool().WakeOne();
    }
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
