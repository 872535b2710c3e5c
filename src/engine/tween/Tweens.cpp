// Every value tween is the same node; the types differ only in how a value between start and end is
// blended. The end value is written as given, not blended, so a finished tween lands exactly on it.
#include "engine/tween/Tweens.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/ValueTween.h"

namespace sixages {
namespace {

template <typename T, typename Blend>
Tween MakeTween(std::function<T()> getter, std::function<void(T)> setter, T to, float duration,
                TweenTarget target, Blend blend) {
    if (!getter || !setter) {
        throw std::invalid_argument("Tween: getter and setter are required");
    }
    auto starter = [getter = std::move(getter), setter = std::move(setter), to, blend] {
        return detail::ValueTween::Writer([from = getter(), setter, to, blend](float eased) {
            setter(eased >= 1.0f ? to : blend(from, to, eased));
        });
    };
    auto node = std::make_shared<detail::ValueTween>(std::move(starter), duration, std::move(target));
    detail::Play(node);
    return Tween(std::move(node));
}

}  // namespace

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 TweenTarget target) {
    return MakeTween(std::move(getter), std::move(setter), to, duration, std::move(target), &Mathf::Lerp);
}

Tween TweenVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                   float duration, TweenTarget target) {
    return MakeTween(std::move(getter), std::move(setter), to, duration, std::move(target), &Vector3::Lerp);
}

Tween TweenRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion to,
                    float duration, TweenTarget target) {
    return MakeTween(std::move(getter), std::move(setter), to, duration, std::move(target),
                     &Quaternion::Slerp);
}

Sequence TweenSequence(TweenTarget target) {
    auto node = std::make_shared<detail::SequenceNode>(std::move(target));
    detail::Play(node);
    return Sequence(std::move(node));
}

}  // namespace sixages
