/*
 * Ties the paths a controller animates to transforms in the scene and copies poses onto them. The
 * constructor resolves each path once and stores the transform and its rest values under the
 * path's index. Write relies on that shared index to match transforms, pose entries and channel
 * flags.
 */
#include "engine/anim/PoseBinding.h"

#include <stdexcept>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

Transform& Resolve(SceneObject& root, const AnimatorController& controller, const std::string& path) {
    // An empty path means the root object itself.
    SceneObject* found = path.empty() ? &root : root.Find(path);
    if (found == nullptr) {
        throw std::runtime_error("Animator controller \"" + controller.name + "\" animates \"" + path +
                                 "\", which is not found below \"" + root.Name() + "\"");
    }
    return found->GetTransform();
}

}  // namespace

PoseBinding::PoseBinding(SceneObject& root, const AnimatorController& controller) : controller_(&controller) {
    for (const AnimatedPath& animated : controller.paths) {
        Transform& transform = Resolve(root, controller, animated.path);
        transforms_.emplace_back(transform);
        rest_.push_back({transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()});
    }
}

void PoseBinding::Write(const Pose& pose) const {
    for (std::size_t i = 0; i < transforms_.size(); ++i) {
        Transform* transform = transforms_[i].Get();
        if (transform == nullptr) {
            // Skips a destroyed transform but keeps its slot, so the later indices still match the
            // pose and the paths.
            continue;
        }
        const AnimatedPath& animated = controller_->paths[i];
        // The flags belong to the path as a whole, and a channel without its flag is left
        // untouched.
        if (animated.position) {
            transform->SetLocalPosition(pose[i].position);
        }
        if (animated.rotation) {
            transform->SetLocalRotation(pose[i].rotation);
        }
        if (animated.scale) {
            transform->SetLocalScale(pose[i].scale);
        }
    }
}

}  // namespace sixages
