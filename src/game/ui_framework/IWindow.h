#pragma once
/// IWindow: a named group of controllers that a windows controller opens, covers and sends back.

#include <string>
#include <vector>

namespace sixages::game {

class IUiElement;
class UiWindowState;

/// A window; opened and sent back through the window signals of its layer, not by calling it.
class IWindow {
public:
    virtual ~IWindow() = default;
    /// The name windows are opened by and focus is remembered under.
    virtual std::string Name() const = 0;
    /// Hands `state` to every controller and applies it.
    virtual void SetState(const UiWindowState& state) = 0;
    /// Restores the state every controller had before the last one it was handed.
    virtual void Back() = 0;
    /// The elements of every controller's view, in controller order.
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
};

}  // namespace sixages::game
