#pragma once
/// FrameScheduler: work that runs once per frame in the update phase, under the timers and per-frame streams.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"

namespace sixages {

/// Calls each piece of scheduled work once per Tick, in the order scheduled, until the work reports that
/// it is done or its handle is disposed. Work scheduled during a Tick first runs in the next one; work
/// disposed during a Tick is not called again, even later in the same Tick. Main thread only.
class FrameScheduler {
public:
    /// Work called once per Tick; returns whether it wants to be called again.
    using Work = std::function<bool()>;

    FrameScheduler() = default;
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    /// The scheduler that the frame loop ticks and that the frame-driven streams use by default.
    static FrameScheduler& Main();
    /// The scheduler that the frame loop ticks once after each physics step, when the step's trigger events
    /// have all been raised; a frame without a step does not tick it.
    static FrameScheduler& AfterFixedStep();

    /// Adds `work`, first called in the next Tick; disposing the handle removes it.
    DisposablePtr Schedule(Work work);
    /// Runs the work present when the call starts. Called by the frame loop once per update phase.
    void Tick();
    /// Number of pieces of work still scheduled (disposed ones leave at the next Tick).
    std::size_t Count() const { return items_.size(); }

private:
    struct Item {
        Work work;
        bool done = false;
    };

    std::vector<std::shared_ptr<Item>> items_;
};

}  // namespace sixages
