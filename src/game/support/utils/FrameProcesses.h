#pragma once
/// Frame processes: wait a number of frames before completing.

#include <functional>

#include "engine/rx/CompositeDisposable.h"
#include "game/support/utils/Process.h"

namespace sixages::game {

/// Completes after a number of frames of the per-frame update. Disposing it while it waits cancels the
/// wait: its completion is then never called.
class DelayProcess final : public Process, public IDisposable {
public:
    /// [Units: frames] [Limit: >= 0]
    explicit DelayProcess(int frames) : _frames(frames) {}
    ~DelayProcess() override { _timer.Dispose(); }
    void Do(std::function<void()> complete) override;
    void Dispose() override { _timer.Dispose(); }

private:
    int _frames;
    CompositeDisposable _timer;
};

/// Completes once after a number of frames; as DelayProcess, without cancelling.
class WaitFramesProcessor final : public Process {
public:
    /// [Units: frames] [Limit: >= 0]
    explicit WaitFramesProcessor(int frames) : _frames(frames) {}
    void Do(std::function<void()> complete) override;

private:
    int _frames;
};

}  // namespace sixages::game
