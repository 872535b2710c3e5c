#pragma once
/// WorkerThread: one long-lived background thread of the lowest priority that runs the jobs handed to it,
/// one at a time, in the order they were posted.

#include <functional>
#include <memory>

namespace sixages::game {

/// Owns its thread from construction to destruction; handing it a job costs a queue push and a wake-up,
/// not a thread start. Post and WaitUntilIdle are called from one thread (the main thread).
class WorkerThread {
public:
    /// A job; it must not throw.
    using Job = std::function<void()>;

    /// Starts the thread at the lowest priority (see StartBackgroundThread); it sleeps until a job comes.
    WorkerThread();
    /// Runs the jobs still queued, then ends the thread and waits for it.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Queues `job` behind the others and wakes the thread; returns at once.
    void Post(Job job);
    /// Blocks until every job posted so far has finished.
    void WaitUntilIdle();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sixages::game
