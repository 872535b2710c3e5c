#pragma once
/// WindowBase: a window made of controllers that it resolves from the container that created it.

#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/ui_framework/IUiController.h"
#include "game/ui_framework/Window.h"

namespace sixages::game {

/// Bind a subclass in a context's container (as itself and IWindow); the container injects it and then
/// calls AddControllers once, in which the subclass adds its controllers in order. The first controller's
/// view ends up topmost among its siblings when the window is activated.
class WindowBase : public Window, public IInjectable {
public:
    /// Keeps `container` and lets the subclass add its controllers.
    void Inject(Container& container) final;

    /// Hands each controller `state` with its own index as the order, then applies it (ProcessState).
    void SetState(const UiWindowState& state) override;
    /// Sends every controller back, in order, then applies the restored states.
    void Back() override;
    /// Every controller's elements, in controller order.
    std::vector<IUiElement*> GetUiElements() const override;

    /// False as soon as one controller is an ICheckWindowBack that refuses back; true otherwise.
    bool HasBack() const;

protected:
    /// Adds the window's controllers with AddController; called once, right after injection.
    virtual void AddControllers() = 0;

    /// Resolves a T from the window's container and appends it to the controllers.
    template <class T>
    void AddController() {
        std::shared_ptr<T> controller;
        AddController<T>(controller);
    }
    /// As above, also handing the controller back through `controller`.
    template <class T>
    void AddController(std::shared_ptr<T>& controller) {
        controller = _container->Resolve<T>();
        _controllers.push_back(controller);
    }

    /// Orders every controller's view, then shows, hides and focuses them; both passes in list order.
    void ProcessState();

    /// The controllers, in the order added.
    std::vector<std::shared_ptr<IUiController>> _controllers;
    /// The container that created the window; set before AddControllers.
    Container* _container = nullptr;
};

}  // namespace sixages::game
