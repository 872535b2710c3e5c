#pragma once
/// Tweens: the factories of tweens and sequences; each starts playing in the next TweenManager::Update.

#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace sixages {

/// A float moving from the getter's value at the start to `to` over `duration`, written through the
/// setter; std::invalid_argument for an empty getter or setter or a bad duration. [Units: s] [Limit: >= 0]
Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 TweenTarget target = {});
/// A point or vector moving in a straight line to `to` over `duration`; as TweenFloat otherwise.
/// [Units: s] [Limit: >= 0]
Tween TweenVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                   float duration, TweenTarget target = {});
/// A rotation turning to `to` over `duration` the shortest way (slerp from the start rotation); as
/// TweenFloat otherwise. [Units: s] [Limit: >= 0]
Tween TweenRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion to,
                    float duration, TweenTarget target = {});
/// An empty sequence to fill with Sequence's Append, Insert, Join and AppendInterval.
Sequence TweenSequence(TweenTarget target = {});

}  // namespace sixages
