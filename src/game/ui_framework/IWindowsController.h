#pragma once
/// IWindowsController: the stack of open windows of one layer.

#include <memory>
#include <vector>

namespace sixages::game {

class IWindow;

/// Keeps the open windows of one layer and decides which are shown and which has the focus.
class IWindowsController {
public:
    virtual ~IWindowsController() = default;
    /// The open windows, bottom first; the last is the one opened most recently.
    virtual const std::vector<std::shared_ptr<IWindow>>& Windows() const = 0;
    /// Sends every window back until the stack is empty or its top refuses back.
    virtual void Reset() = 0;
};

}  // namespace sixages::game
