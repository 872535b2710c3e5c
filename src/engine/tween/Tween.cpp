/*
 * Chainable settings for one value tween, written to the node that all copies of the handle share,
 * so a change made through one copy holds for the others.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/tween/ValueTween.h"

namespace sixages {

Tween::Tween(std::shared_ptr<detail::ValueTween> node) : TweenHandle(std::move(node)) {}

Tween& Tween::SetEase(Ease ease) {
    Value().SetEase(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Value().SetDelay(seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    SetIgnoresTimeScale(ignore);
    return *this;
}

// Node() throws on an empty handle, so the cast never dereferences null.
detail::ValueTween& Tween::Value() const {
    // A Tween is only ever made from a ValueTween.
    return static_cast<detail::ValueTween&>(*Node());
}

}  // namespace sixages
