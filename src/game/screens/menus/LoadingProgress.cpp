// The bar never moves back: the change's progress only grows, and a glance at a bar that jumps back would
// read as a fault.
#include "game/screens/menus/LoadingProgress.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/loading/SceneLoadingManager.h"

namespace sixages::game {

void LoadingProgressView::RegisterType() {
    ComponentRegistry::Main()
        .Register<LoadingProgressView>("LoadingProgressView")
        .Field("fill", &LoadingProgressView::fill);
}

void LoadingProgressView::Inject(Container& container) {
    _manager = container.TryResolve<SceneLoadingManager>();
}

void LoadingProgressView::Update() {
    if (!_manager) {
        return;
    }
    _shown = std::max(_shown, std::clamp(_manager->GetProgress(), 0.0f, 1.0f));
    if (RectTransform* bar = fill.Get()) {
        bar->SetAnchorMax({_shown, bar->AnchorMax().y});
    }
}

}  // namespace sixages::game
