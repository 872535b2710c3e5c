#pragma once
/// ValueTween: the node behind a Tween handle; internal to the tween module.

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace sixages::detail {

/// A value moved along an eased curve after an optional delay.
class ValueTween final : public TweenNode {
public:
    /// Writes the value at an eased fraction in [0, 1]; 1 writes the end value exactly.
    using Writer = std::function<void(float)>;
    /// Reads the start value and returns the writer that blends from it.
    using Starter = std::function<Writer()>;

    /// A tween of `duration` seconds whose start value `starter` reads. [Units: s] [Limit: >= 0]
    ValueTween(Starter starter, float duration, TweenTarget target);

    /// Delay plus duration. [Units: s]
    float Span() const override { return delay_ + duration_; }
    /// Releases the reader and writer too.
    void Release() override;

    /// Curve of the move; takes effect from the next step.
    void SetEase(Ease ease) { ease_ = ease; }
    /// Wait before the start value is read; only before the first step and before joining a sequence.
    /// [Units: s] [Limit: >= 0]
    void SetDelay(float seconds);

private:
    void Seek(float time) override;

    Starter starter_;
    Writer writer_;  // set when the delay is over and the start value has been read
    float duration_;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
};

}  // namespace sixages::detail
