// A delay is checked before the timer starts: a NaN or negative delay would otherwise fire at an
// arbitrary frame instead of failing where it was asked for.
#include "game/support/utils/ScheduledExecutorService.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/rx/FrameScheduler.h"
#include "engine/rx/FrameStreams.h"

namespace sixages::game {

ScheduledExecutorService::ScheduledExecutorService(FrameScheduler& scheduler) : _scheduler(scheduler) {}

ScheduledExecutorService::ScheduledExecutorService() : ScheduledExecutorService(FrameScheduler::Main()) {}

ScheduledExecutorService::~ScheduledExecutorService() {
    _disposables.Dispose();
}

void ScheduledExecutorService::Schedule(std::function<void()> action, float delay) {
    if (!std::isfinite(delay) || delay < 0.0f)
        throw std::invalid_argument("[ScheduledExecutorService] delay must be finite and >= 0, not " +
                                    std::to_string(delay));
    _disposables.Add(rx::Timer(delay, _scheduler).Subscribe([action = std::move(action)](long) {
        if (action)
            action();
    }));
}

void ScheduledExecutorServiceEmpty::Schedule(std::function<void()> action, float) {
    if (action)
        action();
}

}  // namespace sixages::game
