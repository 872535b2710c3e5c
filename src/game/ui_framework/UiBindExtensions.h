#pragma once
/// UiBindExtensions: what installers call to bind views with their controllers, the window signals of a
/// layer and a windows controller.

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Unowned.h"
#include "game/ui_framework/EWindowLayer.h"
#include "game/ui_framework/IUiController.h"
#include "game/ui_framework/IUiView.h"
#include "game/ui_framework/IWindowState.h"
#include "game/ui_framework/IWindowsController.h"
#include "game/ui_framework/UiMapperManager.h"
#include "game/ui_framework/WindowState.h"

namespace sixages {
class Prefab;
class Transform;
}  // namespace sixages

namespace sixages::game {

/// The interfaces BindUiView binds a controller or a view to, besides itself and IUiController or IUiView;
/// the type names them in a public alias: `using Interfaces = BoundInterfaces<IUiInitializable, IOther>;`.
template <class... Is>
struct BoundInterfaces {};

/// Receives a view's scene object once the view is instantiated.
using ViewCallback = std::function<void(SceneObject&)>;

namespace detail {

template <class T>
struct InterfacesOf {
    using Type = BoundInterfaces<>;
};

template <class T>
requires requires {
    typename T::Interfaces;
}
struct InterfacesOf<T> {
    using Type = typename T::Interfaces;
};

template <class T, class Base, class... Is>
BindingBuilder<T> BindSelfAnd(Container& container, BoundInterfaces<Is...>) {
    return container.BindInterfacesAndSelf<T, Base, Is...>();
}

/// A new instance of `viewTemplate` made through `container`, under `parent` (null: a root of the active
/// scene).
SceneObject& InstantiateView(Container& container, const Prefab& viewTemplate, Transform* parent);
/// std::runtime_error "[UiBindExtensions] The template <name> has no <view type>".
[[noreturn]] void ThrowNoView(const Prefab& viewTemplate, std::type_index viewType);
/// Calls `onInstantiated` (if set), then activates `view` or not.
void FinishView(SceneObject& view, const ViewCallback& onInstantiated, bool enable);

}  // namespace detail

/// Binding helpers. The container hands out a view without owning it: its scene object does.
struct UiBindExtensions {
    /// Binds TController (single) and TView (single): the TView found on a new instance of `viewTemplate`,
    /// made through the container under `parent` when the controller first needs it, its scene object then
    /// activated or not by `enable`. A view that is itself IInjectable is injected twice: by its
    /// instantiation and by its binding.
    template <class TController, class TView>
    static void BindUiView(Container& container, std::shared_ptr<const Prefab> viewTemplate,
                           Transform* parent, bool enable) {
        Bind<TController, TView>(container, std::move(viewTemplate), parent, nullptr, enable, false);
    }

    /// As above, but both are made when the context starts, and `onInstantiated` receives the view's scene
    /// object before it is activated or deactivated.
    template <class TController, class TView>
    static void BindUiView(Container& container, std::shared_ptr<const Prefab> viewTemplate,
                           Transform* parent, ViewCallback onInstantiated, bool enable) {
        Bind<TController, TView>(container, std::move(viewTemplate), parent, std::move(onInstantiated),
                                 enable, true);
    }

    /// Declares on the container's bus, with `layer` as identifier: SignalOpenWindow, SignalOpenRootWindow,
    /// SignalBackWindow (subscribers required), then SignalActiveWindow, SignalFocusWindow and
    /// SignalCloseWindow (subscribers optional).
    static void BindUiSignals(Container& container, EWindowLayer layer);

    /// Binds TWindowsController (a WindowsController) to its interfaces, eager, for `layer`, initialised at
    /// execution order -1000, a new WindowState as itself and IWindowState, and the layer's
    /// UiMapperManager as itself and its interfaces, eager.
    template <class TWindowsController>
    static void BindWindowsController(Container& container, EWindowLayer layer) {
        container.BindExecutionOrder<TWindowsController>(-1000);
        container.BindInterfaces<TWindowsController, IWindowsController, IInitializable, IDisposable>()
            .WithArguments(layer)
            .NonLazy();
        container.BindInterfacesAndSelf<WindowState, IWindowState>().FromInstance(
            std::make_shared<WindowState>());
        container.BindInterfacesAndSelf<UiMapperManager, IInitializable, IDisposable>()
            .WithArguments(layer)
            .NonLazy();
    }

private:
    template <class TController, class TView>
    static void Bind(Container& container, std::shared_ptr<const Prefab> viewTemplate, Transform* parent,
                     ViewCallback onInstantiated, bool enable, bool eager) {
        auto controller = detail::BindSelfAnd<TController, IUiController>(
            container, typename detail::InterfacesOf<TController>::Type{});
        auto view =
            detail::BindSelfAnd<TView, IUiView>(container, typename detail::InterfacesOf<TView>::Type{});
        view.FromFactory([viewTemplate, parent, onInstantiated, enable](Container& owner) {
            SceneObject& instance = detail::InstantiateView(owner, *viewTemplate, parent);
            TView* found = instance.GetComponentInChildren<TView>(true);
            if (found == nullptr) {
                detail::ThrowNoView(*viewTemplate, typeid(TView));
            }
            detail::FinishView(found->GetSceneObject(), onInstantiated, enable);
            return Unowned(*found);
        });
        if (eager) {
            controller.NonLazy();
            view.NonLazy();
        } else {
            controller.AsSingle();
            view.AsSingle();
        }
    }
};

}  // namespace sixages::game
