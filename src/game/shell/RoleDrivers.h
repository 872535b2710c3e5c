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

/// A behaviour that drives TManager, which it takes from the container that injects it.
template <class TManager>
class RoleDriver : public Behaviour, public IInjectable {
public:
    void Inject(Container& container) override;

protected:
    /// The manager. [Limit: after Inject]
    TManager& Manager() const { return *_manager; }

private:
    std::shared_ptr<TManager> _manager;
};

/// From its Start on, runs LateFixedManager::OnLateFixed after every physics step
/// (FrameScheduler::AfterFixedStep) until its object is destroyed, so the first pass follows the first step
/// after Start.
class LateFixedUpdate final : public RoleDriver<LateFixedManager> {
protected:
    void Start() override;
};

/// From its Start on, runs GizmoRenderableManager::OnDrawGizmos in every gizmo pass of the debug overlay
/// (Gizmos) while it runs, so only while the overlay is on.
class GizmoRenderer final : public RoleDriver<GizmoRenderableManager> {
protected:
    void Start() override;
};

/// Runs GuiRenderableManager::OnGui once per frame while it runs, in the late-update phase.
class GuiRenderer final : public RoleDriver<GuiRenderableManager> {
protected:
    void LateUpdate() override;
};

}  // namespace sixages::game
