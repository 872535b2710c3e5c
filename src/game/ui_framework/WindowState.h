#pragma once
/// WindowState: the current window's name of one layer, written by its windows controller.

#include <string>
#include <utility>

#include "game/ui_framework/IWindowState.h"

namespace sixages::game {

/// One per context; its windows controller sets the name on every activation.
class WindowState final : public IWindowState {
public:
    const std::string& CurrentWindowName() const override { return _currentWindowName; }
    /// Records `name` as the current window's.
    void SetCurrentWindowName(std::string name) { _currentWindowName = std::move(name); }

private:
    std::string _currentWindowName;
};

}  // namespace sixages::game
