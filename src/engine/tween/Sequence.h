#pragma once
/// Sequence: tweens placed on one timeline and played as one, with waits and parts that run together.

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"

namespace sixages {

namespace detail {
class SequenceNode;
}

class Tween;

/// Handle to a sequence made by TweenSequence. Its duration is the end of its last part or interval.
/// Parts are added before its first step (std::runtime_error afterwards); a part must be a tween that has
/// not taken a step and is in no other sequence (std::invalid_argument otherwise). Parts keep their own
/// callbacks; KillAll matches the sequence's target, not its parts'.
class Sequence : public TweenHandle {
public:
    /// A handle that refers to nothing.
    Sequence() = default;
    /// Wraps `node`; TweenSequence makes the nodes.
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node);

    /// Adds a wait at the end of the timeline. [Units: s] [Limit: >= 0]
    Sequence& AppendInterval(float seconds);
    /// Places `tween` to start at the end of the timeline.
    Sequence& Append(const Tween& tween);
    /// Places `tween` to start `atTime` after the sequence starts; the timeline grows if the tween ends
    /// later. [Units: s] [Limit: >= 0]
    Sequence& Insert(float atTime, const Tween& tween);
    /// Places `tween` to start with the last tween or interval added; at 0 when there is none.
    Sequence& Join(const Tween& tween);
    /// Runs `callback` once when the sequence completes, after every part's final value is set; replaces
    /// an earlier one.
    Sequence& OnComplete(std::function<void()> callback);
    /// Plays on unscaled frame time, parts included, so it runs on while the game's time stands still
    /// (interface sequences).
    Sequence& SetIgnoreTimeScale(bool ignore = true);

private:
    detail::SequenceNode& Timeline() const;
};

}  // namespace sixages
