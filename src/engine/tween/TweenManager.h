#pragma once
/// TweenManager: the frame's tween phase, in which every tween and sequence advances and completes.

namespace sixages {

/// Process-wide player of the tweens and sequences that the factories of Tweens.h make. The frame loop
/// calls Update once per frame in the tween phase with the scaled and the unscaled frame time: tweens
/// follow the scaled one, so they stand still with the game, unless set to ignore the time scale.
/// Main thread only.
class TweenManager {
public:
    /// Advances every free-standing tween and sequence by `dt`, or by `unscaledDt` when it ignores the
    /// time scale, in creation order. Ones created during the call take their first step in the next call;
    /// completion callbacks run inside it, after the final values are set, and may create or kill tweens.
    /// [Units: s] [Limit: >= 0]
    static void Update(float dt, float unscaledDt);
    /// Update with one frame time for every tween. [Units: s] [Limit: >= 0]
    static void Update(float dt) { Update(dt, dt); }
    /// Kills the free-standing tweens and sequences whose target key is `target`; with `complete`, each
    /// first jumps to its end and runs its callbacks. Parts of a sequence are left to it; null matches none.
    static void KillAll(const void* target, bool complete = false);
    /// Kills every tween and sequence without completing it and lets go of them (teardown, tests).
    static void Clear();
};

}  // namespace sixages
