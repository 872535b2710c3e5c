#pragma once
/// TweenNode: the timeline element behind every tween and sequence handle; internal to the tween module.

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenTarget.h"

namespace sixages::detail {

/// Something with a span of time that writes values as it is moved along it: a value tween or a
/// sequence. Free-standing nodes are moved by TweenManager, nested ones by their sequence. Main thread only.
class TweenNode {
public:
    /// An active node, not yet started, working on `target`.
    explicit TweenNode(TweenTarget target) : target_(std::move(target)) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    /// Moves to `time` after the node's own start (clamped to its span) and writes its values; at the end
    /// it completes and runs its callback. Inactive nodes ignore it; a gone target kills the node. [Units: s]
    void GoTo(float time);
    /// GoTo the current time plus `dt`. [Units: s] [Limit: >= 0]
    void Advance(float dt) { GoTo(elapsed_ + dt); }
    /// Stops the node; with `complete`, first goes to its end. Inactive nodes ignore it.
    void Kill(bool complete);
    /// Drops every function the node holds, so handles captured in them cannot keep it alive. Only once
    /// the node is no longer active.
    virtual void Release();

    /// Length from start to end. [Units: s]
    virtual float Span() const = 0;
    /// False once its own object, or the object of a part still to run, is gone.
    virtual bool TargetAlive() const;

    /// True until it completes or is killed.
    bool IsActive() const { return state_ == State::Active; }
    /// True once it has reached its end.
    bool IsComplete() const { return state_ == State::Complete; }
    /// True once it has taken a step.
    bool IsStarted() const { return started_; }
    /// True once a sequence has taken it over.
    bool IsNested() const { return nested_; }
    /// Hands the node over to a sequence.
    void MarkNested() { nested_ = true; }
    /// The key KillAll matches; null for none.
    const void* Key() const { return target_.key; }
    /// Runs `callback` when the node completes; replaces an earlier one.
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    /// True when TweenManager moves it by unscaled frame time.
    bool IgnoresTimeScale() const { return ignoresTimeScale_; }
    /// Chooses unscaled (true) or scaled frame time for TweenManager's steps.
    void SetIgnoresTimeScale(bool ignore) { ignoresTimeScale_ = ignore; }

protected:
    /// Writes the values at `time`, already clamped to [0, Span()]. [Units: s]
    virtual void Seek(float time) = 0;
    /// Called once when the node is killed, to stop what it drives.
    virtual void OnKilled() {}

private:
    enum class State { Active, Complete, Killed };

    void Complete();
    void Stop();

    TweenTarget target_;
    std::function<void()> onComplete_;
    float elapsed_ = 0.0f;
    State state_ = State::Active;
    bool started_ = false;
    bool nested_ = false;
    bool ignoresTimeScale_ = false;
};

/// Throws std::invalid_argument with `message` unless `value` is finite and >= 0.
void RequireNonNegative(float value, const char* message);

/// Hands a new free-standing node to TweenManager; it takes its first step in the next Update.
void Play(std::shared_ptr<TweenNode> node);

}  // namespace sixages::detail
