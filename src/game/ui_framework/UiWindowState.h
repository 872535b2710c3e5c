#pragma once
/// UiWindowState: the three states a window can be put in by its windows controller.

namespace sixages::game {

/// One of three shared read-only instances; nothing else can make one.
class UiWindowState {
public:
    /// Shown and focused: the top of the stack.
    static const UiWindowState IsActiveAndFocus;
    /// Shown, not focused: covered by a pop-up, or by a window of its own kind while it is INoneHidden.
    static const UiWindowState IsActiveNotFocus;
    /// Hidden.
    static const UiWindowState NotActiveNotFocus;

    UiWindowState(const UiWindowState&) = delete;
    UiWindowState& operator=(const UiWindowState&) = delete;

    /// Whether the window is shown.
    bool IsActive() const { return _isActive; }
    /// Whether the window has the focus.
    bool InFocus() const { return _inFocus; }

private:
    UiWindowState(bool isActive, bool inFocus) : _isActive(isActive), _inFocus(inFocus) {}

    bool _isActive;
    bool _inFocus;
};

}  // namespace sixages::game
