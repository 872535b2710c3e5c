#pragma once
/// UiControllerBase: the state machine every UiController<TView> runs, written once for all view types.

#include <optional>
#include <vector>

#include "game/ui_framework/IUiController.h"
#include "game/ui_framework/UiControllerState.h"

namespace sixages::game {

class IUiView;

/// Keeps the stack of states its window handed it and applies the current one to its view. Derive from
/// UiController<TView>, which supplies the view, and override OnShow, OnHide and OnHasFocus.
class UiControllerBase : public IUiController {
public:
    bool IsActive() const override { return _isActive; }
    bool InFocus() const override { return _inFocus; }
    /// Makes `state` current and pushes it on the stack.
    void SetState(const UiControllerState& state) override;
    /// Orders the view by the current state's order when that state is active.
    void ProcessStateOrder() override;
    /// Shows or hides the view when the current state's IsActive differs from IsActive, then, when its
    /// InFocus differs from InFocus, lets the view's controls take the selection only while it has the
    /// focus (through a CanvasGroup on the view's object) and calls OnHasFocus. Nothing before the first
    /// state.
    void ProcessState() override;
    /// Pops the current state; the one below becomes current again, or the default state (hidden,
    /// unfocused, order 0) when none is left.
    void Back() override;
    /// The view's elements.
    std::vector<IUiElement*> GetUiElements() const override;

    /// The state ProcessState applies; none before the first SetState.
    const std::optional<UiControllerState>& CurrentState() const { return _currentState; }

protected:
    /// After the view was shown.
    virtual void OnShow() {}
    /// After the view was hidden.
    virtual void OnHide() {}
    /// After the focus was given (`inFocus`) or taken.
    virtual void OnHasFocus([[maybe_unused]] bool inFocus) {}

    /// Shows the view, then OnShow.
    void Show();
    /// Hides the view, then OnHide.
    void Hide();
    /// Orders the view among its siblings (see IUiView::SetOrder).
    void SetOrder(int order);

    /// The controller's view.
    virtual IUiView& GetView() const = 0;

private:
    std::vector<UiControllerState> _states;
    const UiControllerState _defaultState{};
    std::optional<UiControllerState> _currentState;
    bool _isActive = false;
    bool _inFocus = false;
};

}  // namespace sixages::game
