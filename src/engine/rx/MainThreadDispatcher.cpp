// Actions are taken out one at a time and run outside the lock, so an action may post again and a
// throwing action loses nothing behind it.
#include "engine/rx/MainThreadDispatcher.h"

#include <utility>

namespace sixages {

MainThreadDispatcher& MainThreadDispatcher::Main() {
    static MainThreadDispatcher main;
    return main;
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    for (auto pending = Count(); pending > 0; --pending) {
        Pop()();
    }
}

std::size_t MainThreadDispatcher::Count() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

std::function<void()> MainThreadDispatcher::Pop() {
    const std::lock_guard lock(mutex_);
    auto action = std::move(queue_.front());
    queue_.pop_front();
    return action;
}

}  // namespace sixages
