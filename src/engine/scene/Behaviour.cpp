// One state check serves every change that can start or stop a behaviour (added, enabled, its object
// activated, moved or destroyed): Sync compares what should be with what the behaviour was last told and
// calls only the hooks for the difference, setting its flags before each hook so that a hook which changes
// the state again is handled by a nested Sync. A hook may destroy the behaviour at once, so nothing touches
// `this` after a hook unless a weak reference says it still exists.
// A behaviour joins the update lists whenever it starts running; stopping leaves its entries to be dropped at
// the next step. The default Update and LateUpdate only note that the class has no such step, so a
// behaviour that keeps them is called once and then dropped from that list.
#include "engine/scene/Behaviour.h"

#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {

Behaviour::~Behaviour() {
    Scene::Forget(*this);
}

void Behaviour::Update() {
    updates_ = false;
}

void Behaviour::LateUpdate() {
    lateUpdates_ = false;
}

void Behaviour::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) {
        Sync();
    }
}

bool Behaviour::Live() const {
    const SceneObject& owner = GetSceneObject();
    return !retired_ && !owner.dying_ && owner.ActiveInHierarchy();
}

void Behaviour::Sync() {
    if (!awoken_ && Live()) {
        awoken_ = true;
        const Ref<Behaviour> self(this);
        Awake();
        if (!self) {
            return;
        }
    }
    const bool run = enabled_ && Live();
    if (std::exchange(running_, run) == run) {
        return;
    }
    if (run) {
        Scene::Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Behaviour::Retire() {
    retired_ = true;
    Sync();
}

void Behaviour::NotifyDestroyed() {
    if (awoken_ && !std::exchange(destroyed_, true)) {
        OnDestroy();
    }
}

void Behaviour::StepStart() {
    if (running_ && !std::exchange(started_, true)) {
        Start();
    }
}

void Behaviour::StepUpdate() {
    if (running_ && started_) {
        Update();
    }
}

void Behaviour::StepLateUpdate() {
    if (running_ && started_) {
        LateUpdate();
    }
}

}  // namespace sixages
