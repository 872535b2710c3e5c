#pragma once
/// Window signals: open, back and open-root requests to a layer, and what its windows controller reports.
/// Every one is fired with an EWindowLayer as identifier.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace sixages::game {

class IWindow;

/// Open a window, named either by its class or by its name; exactly one of the two is set.
struct SignalOpenWindow {
    /// Open the window whose class is `type`.
    explicit SignalOpenWindow(std::type_index type) : Type(type) {}
    /// Open the window called `name`.
    explicit SignalOpenWindow(std::string name) : Name(std::move(name)) {}

    std::optional<std::type_index> Type;
    /// Empty when Type is set.
    std::string Name;
};

/// Send the top window back.
struct SignalBackWindow {};

/// Send windows back until only the bottom one is left.
struct SignalOpenRootWindow {};

/// A window was just sent back.
struct SignalCloseWindow {
    std::shared_ptr<IWindow> Window;
};

/// A window just became active.
struct SignalActiveWindow {
    std::shared_ptr<IWindow> Window;
};

/// A window just got the focus.
struct SignalFocusWindow {
    std::shared_ptr<IWindow> Window;
};

}  // namespace sixages::game
