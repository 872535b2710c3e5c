// The start value is read at the first step past the delay, not at creation, so a tween waiting in a
// sequence or behind a delay starts from wherever its value is when its turn comes.
#include "engine/tween/ValueTween.h"

#include <stdexcept>
#include <utility>

namespace sixages::detail {

ValueTween::ValueTween(Starter starter, float duration, TweenTarget target)
    : TweenNode(std::move(target)), starter_(std::move(starter)), duration_(duration) {
    RequireNonNegative(duration, "Tween: duration must be >= 0");
}

void ValueTween::Release() {
    TweenNode::Release();
    starter_ = {};
    writer_ = {};
}

void ValueTween::SetDelay(float seconds) {
    RequireNonNegative(seconds, "Tween: delay must be >= 0");
    if (IsStarted() || IsNested()) {
        throw std::runtime_error(
            "Tween: the delay can only be set before the tween starts or joins a sequence");
    }
    delay_ = seconds;
}

void ValueTween::Seek(float time) {
    if (time < delay_) {
        return;
    }
    if (!writer_) {
        writer_ = starter_();
    }
    // At the span's end the fraction is exactly 1, whatever the rounding of delay + duration.
    const float progress = time >= Span() ? 1.0f : (time - delay_) / duration_;
    writer_(EaseValue(ease_, progress));
}

}  // namespace sixages::detail
