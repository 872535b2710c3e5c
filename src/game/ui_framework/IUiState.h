#pragma once
/// IUiState: whether something of the UI is shown and whether it has the focus.

namespace sixages::game {

/// Visibility and focus.
class IUiState {
public:
    virtual ~IUiState() = default;
    /// Whether it is shown.
    virtual bool IsActive() const = 0;
    /// Whether it has the focus.
    virtual bool InFocus() const = 0;
};

}  // namespace sixages::game
