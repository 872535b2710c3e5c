#pragma once
/// ScreenRectOf: where a UI element is on the screen, in the pixels pointer events use, for driving the
/// game's windows from a headless run or a test.

#include "engine/ui/Rect.h"

namespace sixages {
class Component;
}  // namespace sixages

namespace sixages::game {

/// The screen rectangle of the element that carries `element` (a button, an image, a view), in pixels with
/// the origin at the bottom-left; lays every canvas out first, from the current screen size (also with the
/// null renderer). A press at its Center() lands on the element when nothing is drawn over it.
Rect ScreenRectOf(Component& element);

}  // namespace sixages::game
