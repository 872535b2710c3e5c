#pragma once
/// Process contracts: a step that runs asynchronously and says when it has finished, the queue that runs
/// such steps one after another, and what can report its progress.

#include <functional>
#include <memory>

namespace sixages::game {

/// One asynchronous step.
class IProcess {
public:
    virtual ~IProcess() = default;
    /// Starts the step; `complete` is called exactly once when it has finished (possibly at once).
    virtual void Do(std::function<void()> complete) = 0;
};

/// Something whose work can be measured.
class IProgressable {
public:
    virtual ~IProgressable() = default;
    /// Fraction done. [Range: 0..1]
    virtual float Progress() const = 0;
};

/// A queue of steps.
class IProcessor {
public:
    virtual ~IProcessor() = default;
    /// Queues `process`; returns this, so calls chain.
    virtual IProcessor& AddProcess(std::shared_ptr<IProcess> process) = 0;
    /// Starts the next queued step.
    virtual void DoProcess() = 0;
};

/// A queue of steps whose progress is that of its measurable steps.
class ILoadingProcessor : public IProcessor, public IProgressable {};

/// The base of every process.
class Process : public IProcess {};

}  // namespace sixages::game
