#pragma once
/// LoadingProcessor: runs queued processes strictly one after another and reports the mean progress of the
/// measurable ones.

#include <deque>
#include <memory>
#include <vector>

#include "game/support/utils/Process.h"

namespace sixages::game {

/// Each process starts when the previous one has called its completion; the queue ends silently after the
/// last. Hold it in a shared_ptr for as long as the queue is to run: dropping it ends the queue (the running
/// process goes with it). Main thread only.
class LoadingProcessor final : public ILoadingProcessor,
                               public std::enable_shared_from_this<LoadingProcessor> {
public:
    LoadingProcessor& AddProcess(std::shared_ptr<IProcess> process) override;
    /// Starts the next process; nothing when the queue is empty.
    void DoProcess() override;
    /// 0 without measurable processes; else the mean Progress of every measurable process queued so far
    /// (finished ones included).
    float Progress() const override;
    /// Whether a process has started and not yet completed.
    bool IsRunning() const { return _running; }

private:
    std::deque<std::shared_ptr<IProcess>> _processes;
    std::shared_ptr<IProcess> _current;
    bool _running = false;
    std::vector<std::shared_ptr<IProgressable>> _progressables;
};

}  // namespace sixages::game
