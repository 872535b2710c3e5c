#pragma once
/// Behaviour: a component with the life cycle the scenes drive: Awake, OnEnable, Start, Update, LateUpdate,
/// OnDisable and OnDestroy.

#include <cstdint>

#include "engine/scene/Component.h"

namespace sixages {

/// Derive and override the hooks. A behaviour runs while it is enabled and its scene object is active in
/// the hierarchy: OnEnable when it starts running, OnDisable when it stops. Awake comes once, when the
/// behaviour is added to an object active in the hierarchy or when its object first becomes so. Start
/// comes once, before its first Update; one added during an update phase starts in the next frame.
/// Destroying it calls OnDisable (if running), then OnDestroy (if awoken).
class Behaviour : public Component {
public:
    ~Behaviour() override;

    /// Whether the behaviour may run; true for a new one.
    bool Enabled() const { return enabled_; }
    /// Starts or stops the behaviour (OnEnable or OnDisable) when its object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// Whether it runs now: enabled, awoken and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return running_; }

protected:
    Behaviour() = default;

    /// Once, before anything else.
    virtual void Awake() {}
    /// Each time it starts running.
    virtual void OnEnable() {}
    /// Once, in the update phase, before the first Update.
    virtual void Start() {}
    /// Every frame while it runs, in the update phase. A behaviour that keeps this one is not called again.
    virtual void Update();
    /// Every frame while it runs, in the late-update phase. A behaviour that keeps this one is not called
    /// again.
    virtual void LateUpdate();
    /// Each time it stops running, including when it is destroyed.
    virtual void OnDisable() {}
    /// Once, when it or its scene object is destroyed, if it was awoken.
    virtual void OnDestroy() {}

private:
    friend class BehaviourList;
    friend class Scene;
    friend class SceneObject;

    Behaviour* AsBehaviour() override { return this; }
    bool Live() const;
    void Sync();
    void Retire();
    void NotifyDestroyed();
    void StepStart();
    void StepUpdate();
    void StepLateUpdate();

    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool destroyed_ = false;
    bool updates_ = true;      // false once the default Update ran
    bool lateUpdates_ = true;  // false once the default LateUpdate ran
    std::int32_t updateSlot_ = -1;  // place in the scenes' update list
    std::int32_t lateSlot_ = -1;    // place in the scenes' late-update list
};

}  // namespace sixages
