#pragma once
/// MainThreadDispatcher: hands work from other threads to the main thread's update phase.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace sixages {

/// A locked queue of actions: any thread posts, the main thread drains once per frame.
class MainThreadDispatcher {
public:
    MainThreadDispatcher() = default;
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    /// The dispatcher the frame loop drains; made on first use, so using it once initialises it.
    static MainThreadDispatcher& Main();

    /// Queues `action` to run on the main thread at a later Drain. Any thread.
    void Post(std::function<void()> action);
    /// Runs, in posting order, the actions queued when the call starts; ones they post wait for the next
    /// Drain. If an action throws, the ones after it stay queued. Main thread, once per update phase.
    void Drain();
    /// Number of actions waiting. Any thread.
    std::size_t Count() const;

private:
    std::function<void()> Pop();

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace sixages
