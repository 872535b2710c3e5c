// Starting a thread cost the main thread 15 to 50 microseconds when measured (clone, a new stack, waking
// an idle core), more than a save may take there; waking a thread that already exists costs a few. The thread
// is made once and sleeps on a condition variable between jobs. Each job is destroyed on the thread that ran
// it, so what it captured is released there. Stopping lets the queue run dry first: the last jobs are file
// writes that a shutdown must not cut off.
#include "game/persistence/WorkerThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/json/BackgroundThread.h"

namespace sixages::game {

struct WorkerThread::State {
    std::mutex mutex;
    std::condition_variable posted;    // a job was queued, or stopping was set
    std::condition_variable finished;  // a job was done
    std::deque<Job> jobs;
    bool running = false;
    bool stopping = false;
    std::jthread thread;  // joined by ~WorkerThread, before the rest goes

    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            posted.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) {
                return;
            }
            Job job = std::move(jobs.front());
            jobs.pop_front();
            running = true;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            running = false;
            finished.notify_all();
        }
    }
};

WorkerThread::WorkerThread() : state_(std::make_unique<State>()) {
    state_->thread = StartBackgroundThread([state = state_.get()] { state->Loop(); });
}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->posted.notify_one();
    state_->thread.join();
}

void WorkerThread::Post(Job job) {
    {
        const std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
    }
    state_->posted.notify_one();
}

void WorkerThread::WaitUntilIdle() {
    std::unique_lock lock(state_->mutex);
    state_->finished.wait(lock, [this] { return state_->jobs.empty() && !state_->running; });
}

}  // namespace sixages::game
