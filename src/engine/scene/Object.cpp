// Destroy only queues: the object stays whole and usable for the rest of the frame, and the end-of-frame
// phase frees what was queued. The queue holds weak references, so an object that went earlier (with its
// parent, or by DestroyImmediate) is skipped. What OnDestroy hooks queue meanwhile goes in the same phase.
#include "engine/scene/Object.h"

#include <atomic>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/FrameProfile.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

std::vector<Ref<Object>>& Queue() {
    static std::vector<Ref<Object>> queue;
    return queue;
}

int NextInstanceId() {
    static std::atomic<int> next{1};
    return next++;
}

void RequireDestroyable(const Object& object) {
    if (dynamic_cast<const Transform*>(&object) != nullptr) {
        throw std::invalid_argument("A transform cannot be destroyed; destroy its scene object instead");
    }
}

}  // namespace

Object::Object() : liveness_(std::make_shared<char>()), instanceId_(NextInstanceId()) {}

void Destroy(Object& object) {
    RequireDestroyable(object);
    if (!std::exchange(object.destroyPending_, true)) {
        Queue().emplace_back(&object);
    }
}

void DestroyImmediate(Object& object) {
    RequireDestroyable(object);
    object.destroyPending_ = true;
    object.DestroyNow();
}

void ProcessDestroyed() {
    if (Queue().empty()) {
        return;
    }
    const ProfileScope scope("destroy objects");
    while (!Queue().empty()) {
        for (const auto& ref : std::exchange(Queue(), {})) {
            if (Object* object = ref.Get()) {
                object->DestroyNow();
            }
        }
    }
}

}  // namespace sixages
