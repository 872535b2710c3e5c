// The countdown owns one repeating one-second timer; restarting clears it, so a replaced countdown can
// publish nothing more even if its tick was due in the same frame.
#include "game/support/utils/IntervalTimeManager.h"

#include "engine/rx/FrameScheduler.h"
#include "engine/rx/FrameStreams.h"

namespace sixages::game {

IntervalTimeManager::IntervalTimeManager(FrameScheduler& scheduler) : _scheduler(scheduler) {}

IntervalTimeManager::IntervalTimeManager() : IntervalTimeManager(FrameScheduler::Main()) {}

IntervalTimeManager::~IntervalTimeManager() {
    _timerDisposable.Dispose();
}

void IntervalTimeManager::StartTimer(TimeSpan interval) {
    _timerDisposable.Clear();
    _remainTimeUpdated.OnNext(interval);
    _remainTimeInterval = interval;
    _timerDisposable.Add(
        rx::Interval(static_cast<float>(_secondInterval.count()), _scheduler).Subscribe([this](long) {
            OnTick();
        }));
}

void IntervalTimeManager::OnTick() {
    if (_remainTimeInterval.count() <= 0.0) {
        _elapsed.OnNext(Unit{});
        _timerDisposable.Clear();
        return;
    }
    _remainTimeInterval -= _secondInterval;
    _remainTimeUpdated.OnNext(_remainTimeInterval);
}

}  // namespace sixages::game
