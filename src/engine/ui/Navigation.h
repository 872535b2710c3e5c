#pragma once
/// Navigation: how a selectable hands the selection on when a move arrives, and how it tints its graphic
/// in each selection state.

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"

namespace sixages {

class Selectable;

/// Which moves find a neighbour, and how. The values are bit sets: Horizontal and Vertical make Automatic.
enum class NavigationMode {
    None = 0,        ///< moves leave the selection where it is, and others never move onto this one
    Horizontal = 1,  ///< left and right find the nearest selectable that way
    Vertical = 2,    ///< up and down find the nearest selectable that way
    Automatic = 3,   ///< all four moves find the nearest selectable that way
    Explicit = 4,    ///< each move goes to its own target (none when unset)
};

/// A selectable's navigation settings.
struct Navigation {
    /// Automatic for a new selectable.
    NavigationMode mode = NavigationMode::Automatic;
    /// In Horizontal or Vertical mode, whether a move past the last selectable goes round to the furthest
    /// one the other way.
    bool wrapAround = false;
    /// Explicit target of a move up.
    Ref<Selectable> selectOnUp;
    /// Explicit target of a move down.
    Ref<Selectable> selectOnDown;
    /// Explicit target of a move left.
    Ref<Selectable> selectOnLeft;
    /// Explicit target of a move right.
    Ref<Selectable> selectOnRight;
};

/// The tint of a selectable's target graphic in each state, faded over fadeDuration (unscaled time).
struct ColorBlock {
    /// Neither hovered, pressed, selected nor disabled.
    Color normalColor = Color::White();
    /// A pointer is over it.
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    /// A press on it is held.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    /// It is the event system's selection.
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    /// It is not interactable.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Scales every tint. [Range: 1..5]
    float colorMultiplier = 1.0f;
    /// Time a change of tint takes; 0 changes at once. [Units: s] [Limit: >= 0]
    float fadeDuration = 0.1f;
};

}  // namespace sixages
