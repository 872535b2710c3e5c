#pragma once
/// AnimatorSystem: the frame's animation phase, in which every running animator advances.

namespace sixages {

class Animator;

/// Process-wide list of the animators that run (enabled, on objects active in the hierarchy); each joins
/// when it starts running and leaves when it stops. The frame loop calls Update once per frame in the
/// animation phase. Main thread only.
class AnimatorSystem {
public:
    /// Advances every running animator by `dt`, in the order they started running. One that stops running
    /// during the call is skipped from then on; one that starts waits for the next call.
    /// std::invalid_argument for a negative `dt`. [Units: s] [Limit: >= 0]
    static void Update(float dt);

private:
    friend class Animator;

    static void Add(Animator& animator);
    static void Remove(Animator& animator);
};

}  // namespace sixages
