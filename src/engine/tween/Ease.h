#pragma once
/// Easing curves: how a tween's progress in time becomes progress of its value.

namespace sixages {

/// The curves a tween can follow: In starts slowly, Out ends slowly, InOut does both.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutQuart };

/// The curve of every tween that is not given one: a quadratic slow-down towards the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for time progress `t`; `t` is clamped to [0, 1] and the ends map exactly to 0 and 1.
float EaseValue(Ease ease, float t);

}  // namespace sixages
