// The loops begin in Start rather than OnEnable because a behaviour made by the container is added to its
// object before the container injects it; by the first update phase it has its manager. Each loop is tied
// to its object's life, as a coroutine of the object would be.
#include "game/shell/RoleDrivers.h"

#include <utility>

#include "engine/debug/Gizmos.h"
#include "engine/di/Container.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/scene/AddTo.h"
#include "game/shell/PriorityRoles.h"

namespace sixages::game {

template <class TManager>
void RoleDriver<TManager>::Inject(Container& container) {
    _manager = container.Resolve<TManager>();
}

template class RoleDriver<LateFixedManager>;
template class RoleDriver<GizmoRenderableManager>;
template class RoleDriver<GuiRenderableManager>;

void LateFixedUpdate::Start() {
    DisposablePtr loop = FrameScheduler::AfterFixedStep().Schedule([this] {
        Manager().OnLateFixed();
        return true;
    });
    AddTo(std::move(loop), *this);
}

void GizmoRenderer::Start() {
    DisposablePtr pass = Gizmos::AddPass([this] {
        if (IsActiveAndEnabled()) {
            Manager().OnDrawGizmos();
        }
    });
    AddTo(std::move(pass), *this);
}

void GuiRenderer::LateUpdate() {
    Manager().OnGui();
}

}  // namespace sixages::game
