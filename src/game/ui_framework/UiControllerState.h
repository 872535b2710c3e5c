#pragma once
/// UiControllerState: the state a window hands to each of its controllers.

#include <cstdint>

namespace sixages::game {

/// Shown, focused, and the controller's index in its window (which orders its view among its siblings).
struct UiControllerState {
    bool IsActive = false;
    bool InFocus = false;
    /// The controller's index in its window's list. [Range: >= 0]
    std::int32_t Order = 0;

    friend bool operator==(const UiControllerState&, const UiControllerState&) = default;
};

}  // namespace sixages::game
