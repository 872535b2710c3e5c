// Rotation keys hold Euler angles and are interpolated as angles before they become a quaternion, so a
// clip can spin a part by more than half a turn between two keys; blending between clips and layers works
// on quaternions, where the shorter arc is the right one.
#include "engine/anim/AnimationPose.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Mathf.h"

namespace sixages {
namespace {

// Keys are in time order and the list is not empty.
Vector3 Evaluate(const std::vector<Vector3Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Vector3Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Vector3Key& before = *(next - 1);
    return Vector3::Lerp(before.value, next->value, (time - before.time) / (next->time - before.time));
}

}  // namespace

void SampleClip(const AnimationClip& clip, float seconds, Pose& pose) {
    const float time = clip.loop ? Mathf::Repeat(seconds, clip.length) : std::min(seconds, clip.length);
    for (const TransformTrack& track : clip.tracks) {
        LocalPose& local = pose[static_cast<std::size_t>(track.path)];
        if (!track.position.empty()) {
            local.position = Evaluate(track.position, time);
        }
        if (!track.rotation.empty()) {
            local.rotation = Quaternion::Euler(Evaluate(track.rotation, time));
        }
        if (!track.scale.empty()) {
            local.scale = Evaluate(track.scale, time);
        }
    }
}

void BlendPose(Pose& pose, const Pose& target, float weight) {
    if (weight <= 0.0f) {
        return;
    }
    if (weight >= 1.0f) {
        pose = target;
        return;
    }
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].position = Vector3::Lerp(pose[i].position, target[i].position, weight);
        pose[i].rotation = Quaternion::Slerp(pose[i].rotation, target[i].rotation, weight);
        pose[i].scale = Vector3::Lerp(pose[i].scale, target[i].scale, weight);
    }
}

}  // namespace sixages
