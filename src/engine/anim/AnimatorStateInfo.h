#pragma once
/// AnimatorStateInfo: where a layer of an animator stands in one of its states.

namespace sixages {

/// A snapshot of a playing state, as state behaviours and scripts read it.
struct AnimatorStateInfo {
    /// Animator::StringToHash of the state's name.
    int nameHash = 0;
    /// Time in the state over the clip's length; the whole part counts the passes made. [Limit: >= 0]
    float normalizedTime = 0.0f;
    /// Duration of one pass of the state's clip. [Units: s]
    float length = 0.0f;
    /// Whether the clip loops.
    bool loop = false;
};

}  // namespace sixages
