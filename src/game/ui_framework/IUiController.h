#pragma once
/// IUiController: one part of a window, owning one view and turning window states into what that view does.

#include <vector>

#include "game/ui_framework/IUiState.h"

namespace sixages::game {

class IUiElement;
struct UiControllerState;

/// A controller keeps a stack of the states its window handed it, so that going back restores the one
/// before. IsActive and InFocus report what it has applied to its view so far.
class IUiController : public IUiState {
public:
    /// Makes `state` current and remembers it; nothing is shown or hidden until ProcessState.
    virtual void SetState(const UiControllerState& state) = 0;
    /// Orders the view by the current state when that state is active.
    virtual void ProcessStateOrder() = 0;
    /// Shows or hides the view and gives or takes the focus as the current state says.
    virtual void ProcessState() = 0;
    /// Forgets the current state and makes the one before it current (the default state when none).
    virtual void Back() = 0;
    /// The elements of its view.
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
};

}  // namespace sixages::game
