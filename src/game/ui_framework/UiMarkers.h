#pragma once
/// Marker and role interfaces that change how the windows controller treats a window or a controller.

namespace sixages::game {

class CustomSelectable;

/// On a window: it is a pop-up, stacked over the full window below without replacing it.
class IPopUp {
public:
    virtual ~IPopUp() = default;
};

/// On a window: back never removes it (e.g. the main menu).
class INoneBack {
public:
    virtual ~INoneBack() = default;
};

/// On a window: a window of its own kind (pop-up over pop-up, full over full) opened over it leaves it
/// shown, without the focus.
class INoneHidden {
public:
    virtual ~INoneHidden() = default;
};

/// On a controller: a veto on sending its window back.
class ICheckWindowBack {
public:
    virtual ~ICheckWindowBack() = default;
    /// False to keep the window open when back is asked for.
    virtual bool HasBack() const = 0;
};

/// On a controller: the selectable to focus first when its window gets the focus.
class IDefaultSelectable {
public:
    virtual ~IDefaultSelectable() = default;
    /// The selectable to fall back on; null when there is none.
    virtual CustomSelectable* DefaultSelectable() const = 0;
};

}  // namespace sixages::game
