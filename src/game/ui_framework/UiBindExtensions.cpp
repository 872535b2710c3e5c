/*
 * Does the parts of view binding that need no view class: the factory in UiBindExtensions::Bind
 * calls InstantiateView, searches the instance for its view, then ends in ThrowNoView or
 * FinishView. Signal declaration stands apart and covers one layer per call.
 */
#include "game/ui_framework/UiBindExtensions.h"

#include <stdexcept>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "game/ui_framework/WindowSignals.h"

namespace sixages::game {
namespace detail {

SceneObject& InstantiateView(Container& container, const Prefab& viewTemplate, Transform* parent) {
    InstantiateParams params;
    params.parent = parent;
    // A scene is chosen just when there is no parent to place the instance under.
    params.scene = parent == nullptr ? SceneManager::Main().GetActiveScene() : nullptr;
    params.container = &container;
    return viewTemplate.Instantiate(params);
}

void ThrowNoView(const Prefab& viewTemplate, std::type_index viewType) {
    throw std::runtime_error("[UiBindExtensions] The template " + viewTemplate.Name() + " has no " +
                             TypeName(viewType));
}

// Receives the object that carries the view, which may be a child of the instantiated root; the
// root's own active state is then left alone.
void FinishView(SceneObject& view, const ViewCallback& onInstantiated, bool enable) {
    if (onInstantiated) {
        onInstantiated(view);
    }
    view.SetActive(enable);
}

}  // namespace detail

void UiBindExtensions::BindUiSignals(Container& container, EWindowLayer layer) {
    SignalBus& bus = container.GetSignalBus();
    bus.Declare<SignalOpenWindow>(layer);
    bus.Declare<SignalOpenRootWindow>(layer);
    bus.Declare<SignalBackWindow>(layer);
    bus.Declare<SignalActiveWindow>(layer, SignalSubscribers::Optional);
    bus.Declare<SignalFocusWindow>(layer, SignalSubscribers::Optional);
    bus.Declare<SignalCloseWindow>(layer, SignalSubscribers::Optional);
}

}  // namespace sixages::game
