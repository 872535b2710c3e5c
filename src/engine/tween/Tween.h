#pragma once
/// Tween: one value moving from where it is when the tween starts to a fixed end value.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace sixages {

namespace detail {
class ValueTween;
}

/// Handle to a value tween made by the factories of Tweens.h. It plays on its own from the next
/// TweenManager::Update unless a sequence takes it over first.
class Tween : public TweenHandle {
public:
    /// A handle that refers to nothing.
    Tween() = default;
    /// Wraps `node`; the factories of Tweens.h make the nodes.
    explicit Tween(std::shared_ptr<detail::ValueTween> node);

    /// Curve of the move; kDefaultEase unless set. Takes effect from the next step.
    Tween& SetEase(Ease ease);
    /// Wait before the start value is read and the move begins; only before the first step and before a
    /// sequence takes the tween over (std::runtime_error otherwise). [Units: s] [Limit: >= 0]
    Tween& SetDelay(float seconds);
    /// Runs `callback` once when the tween completes, after its final value is set; replaces an earlier one.
    Tween& OnComplete(std::function<void()> callback);
    /// Plays on unscaled frame time, so it runs on while the game's time stands still (interface tweens);
    /// a tween inside a sequence follows the sequence.
    Tween& SetIgnoreTimeScale(bool ignore = true);

private:
    detail::ValueTween& Value() const;
};

}  // namespace sixages
