#pragma once
/// DrawOrder: the order the UI's graphics draw in, back to front, which raycasts read front to back.

#include <vector>

namespace sixages {

class Graphic;

/// Every running graphic under a running canvas, back to front: the canvases that sort on their own (roots
/// and nested ones overriding the sorting) by sort order, ties in the order they were enabled; within one,
/// its graphics in hierarchy order (an object before its children, children in sibling order), the graphics
/// of nested canvases that do not override the sorting among them.
std::vector<Graphic*> GraphicsInDrawOrder();

}  // namespace sixages
