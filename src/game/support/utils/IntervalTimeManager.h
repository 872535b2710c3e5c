#pragma once
/// IntervalTimeManager: a countdown that publishes the time left once a second and then that it elapsed.

#include <chrono>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace sixages {
class FrameScheduler;
}  // namespace sixages

namespace sixages::game {

/// A length of time. [Units: s]
using TimeSpan = std::chrono::duration<double>;

/// A restartable countdown by whole seconds of scaled game time.
class IIntervalTimeManager {
public:
    virtual ~IIntervalTimeManager() = default;
    /// Fires once when a countdown has run out.
    virtual Observable<Unit> Elapsed() const = 0;
    /// The time left: the interval at the start, then one second less at each tick.
    virtual Observable<TimeSpan> RemainTimeUpdated() const = 0;
    /// Starts a countdown of `interval`, ending the running one (which publishes nothing more).
    virtual void StartTimer(TimeSpan interval) = 0;
};

/// Ticks once a second through the frame scheduler; `StartTimer(3 s)` publishes 3, 2, 1, 0 at 0, 1, 2 and
/// 3 s and Elapsed at 4 s. Main thread only.
class IntervalTimeManager final : public IIntervalTimeManager {
public:
    /// Ticks on `scheduler`, which must outlive this manager.
    explicit IntervalTimeManager(FrameScheduler& scheduler);
    IntervalTimeManager();
    ~IntervalTimeManager() override;

    Observable<Unit> Elapsed() const override { return _elapsed.AsObservable(); }
    Observable<TimeSpan> RemainTimeUpdated() const override { return _remainTimeUpdated.AsObservable(); }
    void StartTimer(TimeSpan interval) override;

private:
    void OnTick();

    FrameScheduler& _scheduler;
    CompositeDisposable _timerDisposable;
    Subject<Unit> _elapsed;
    Subject<TimeSpan> _remainTimeUpdated;
    TimeSpan _secondInterval{1.0};
    TimeSpan _remainTimeInterval{0.0};
};

}  // namespace sixages::game
