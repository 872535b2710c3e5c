#pragma once
/// The scene behaviours that drive the extra role phases: LateFixedUpdate after each physics step,
/// GizmoRenderer in the debug overlay's gizmo pass, GuiRenderer in the frame's GUI pass.

#include <memory>

#include "engine/di/Injectable.h"
#include "engine/scene/Behaviour.h"

namespace sixages::game {

class GizmoRenderableManager;
class GuiRenderableManager;
class LateFixedManager;

/// Takes the LateFixedManager from its container; from its Start on, runs OnLateFixed after every physics
/// step (FrameScheduler::AfterFixedStep) until its object is destroyed, so the first pass follows the
/// first step after Start.
class LateFixedUpdate final : public Behaviour, public IInjectable {
public:
    void Inject(Container& container) override;

protected:
    void Start() override;

private:
    std::shared_ptr<LateFixedManager> _manager;
};

/// Takes the GizmoRenderableManager from its container; from its Start on, runs OnDrawGizmos in every
/// gizmo pass of the debug overlay (Gizmos) while it runs, so only while the overlay is on.
class GizmoRenderer final : public Behaviour, public IInjectable {
public:
    void Inject(Container& container) override;

protected:
    void Start() override;

private:
    std::shared_ptr<GizmoRenderableManager> _manager;
};

/// Takes the GuiRenderableManager from its container and runs OnGui once per frame while it runs, in the
/// late-update phase.
class GuiRenderer final : public Behaviour, public IInjectable {
public:
    void Inject(Container& container) override;

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<GuiRenderableManager> _manager;
};

}  // namespace sixages::game
