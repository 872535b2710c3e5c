#pragma once
/// TweenHandle: the controls that tweens and sequences share.

#include <functional>
#include <memory>

namespace sixages {

namespace detail {
class TweenNode;
}

/// Shared handle to a playing tween or sequence; copies control the same one. A default-constructed
/// handle refers to nothing: it is neither active nor complete, Kill ignores it, the rest throw.
class TweenHandle {
public:
    /// Stops it where it is; with `complete`, first jumps to the end, setting the final values and running
    /// the completion callbacks now. Does nothing once it is no longer active.
    void Kill(bool complete = false);
    /// True from creation until it completes or is killed.
    bool IsActive() const;
    /// True once it has reached its end, also through Kill(true).
    bool IsComplete() const;
    /// Length from start to end, delays and intervals included. [Units: s]
    float Duration() const;

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenNode> node);

    /// Runs `callback` once on completion, after the final values are set; replaces an earlier one.
    void SetOnComplete(std::function<void()> callback);
    /// Moves it by unscaled (true) or scaled (false) frame time.
    void SetIgnoresTimeScale(bool ignore);
    /// The node, never null; std::runtime_error "Tween: the handle is empty" for an empty handle.
    const std::shared_ptr<detail::TweenNode>& Node() const;

private:
    friend class Sequence;  // takes over the nodes of the tweens added to it

    std::shared_ptr<detail::TweenNode> node_;
};

}  // namespace sixages
