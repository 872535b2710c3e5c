#pragma once
/// RectLayout: turning a laid-out rectangle and the rectangles below it over: swapping its two axes, or
/// mirroring it on one axis, as a control that changes its orientation needs.

#include "engine/ui/Rect.h"

namespace sixages {

class RectTransform;

/// Swaps X and Y of the pivot and size delta of `rect`; unless `keepPositioning`, also of its anchors and
/// anchored position, so it lands where its transposed layout puts it. With `recursive`, every
/// RectTransform below it is swapped wholly (its positioning included).
void FlipLayoutAxes(RectTransform& rect, bool keepPositioning, bool recursive);

/// Mirrors the pivot of `rect` on `axis` (p becomes 1 - p); unless `keepPositioning`, also its anchors
/// (the span [a, b] becomes [1 - b, 1 - a]) and its anchored position (negated), so it lands on the other
/// side of its parent. With `recursive`, every RectTransform below it is mirrored wholly.
void FlipLayoutOnAxis(RectTransform& rect, RectAxis axis, bool keepPositioning, bool recursive);

}  // namespace sixages
