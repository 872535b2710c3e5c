#pragma once
/// AnimationPose: the local transforms a controller animates, sampled from clips and blended together.

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages {

struct AnimationClip;

/// Local position, rotation and scale of one animated transform.
struct LocalPose {
    /// Relative to the parent. [Units: world]
    Vector3 position;
    /// Relative to the parent.
    Quaternion rotation;
    /// Relative to the parent.
    Vector3 scale = Vector3::One();
};

/// One LocalPose per AnimatorController::paths entry, in that order.
using Pose = std::vector<LocalPose>;

/// Overwrites in `pose` the channels that `clip` keys, with their values `seconds` into the clip: wrapped
/// into one pass for a looping clip, held at the first and last keys otherwise. [Units: s] [Limit: >= 0]
void SampleClip(const AnimationClip& clip, float seconds, Pose& pose);
/// Moves every entry of `pose` towards the same entry of `target` by `weight`: linearly for positions and
/// scales, along the shorter arc for rotations. 0 leaves `pose` as it is, 1 copies `target`.
/// [Range: clamped to 0..1]
void BlendPose(Pose& pose, const Pose& target, float weight);

}  // namespace sixages
