#pragma once
/// PoseBinding: the transforms below an animator that its controller animates, their pose before any
/// animation, and the writing of animated poses back to them.

#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/scene/Ref.h"

namespace sixages {

class SceneObject;
class Transform;
struct AnimatorController;

/// Finds each of the controller's paths below an object once; the controller must outlive the binding.
class PoseBinding {
public:
    /// Binds every path of `controller` below `root` and records the transforms' local values as the rest
    /// pose; std::runtime_error naming the path when one is not found.
    PoseBinding(SceneObject& root, const AnimatorController& controller);

    /// The local values the transforms had when bound.
    const Pose& RestPose() const { return rest_; }
    /// Sets on each transform still alive the channels that some clip of the controller keys; the others
    /// stay free for scripts.
    void Write(const Pose& pose) const;

private:
    const AnimatorController* controller_;
    std::vector<Ref<Transform>> transforms_;  // by path index
    Pose rest_;
};

}  // namespace sixages
