#pragma once
/// ScheduledExecutorService: runs an action once after a delay of scaled game time.

#include <functional>

#include "engine/rx/CompositeDisposable.h"

namespace sixages {
class FrameScheduler;
}  // namespace sixages

namespace sixages::game {

/// Runs actions later.
class IScheduledExecutorService {
public:
    virtual ~IScheduledExecutorService() = default;
    /// Calls `action` (skipped when empty) once `delay` seconds have passed. [Units: s] [Limit: >= 0]
    virtual void Schedule(std::function<void()> action, float delay) = 0;
};

/// Each action waits on its own timer; Dispose cancels every pending one. Main thread only.
class ScheduledExecutorService final : public IScheduledExecutorService, public IDisposable {
public:
    /// Times on `scheduler`, which must outlive this service.
    explicit ScheduledExecutorService(FrameScheduler& scheduler);
    ScheduledExecutorService();
    ~ScheduledExecutorService() override;

    /// std::invalid_argument for a negative or non-finite delay.
    void Schedule(std::function<void()> action, float delay) override;
    void Dispose() override { _disposables.Dispose(); }

private:
    FrameScheduler& _scheduler;
    CompositeDisposable _disposables;
};

/// Runs every action at once, whatever the delay: for runs that must not wait.
class ScheduledExecutorServiceEmpty final : public IScheduledExecutorService {
public:
    void Schedule(std::function<void()> action, float delay) override;
};

}  // namespace sixages::game
