/*
 * Measures a laid-out element by taking the smallest axis-aligned box around its four corners.
 */
#include "game/screens/ScreenRect.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sixages::game {

Rect ScreenRectOf(Component& element) {
    // Has to come before the corners are read, otherwise they could date from an earlier layout.
    Canvas::UpdateLayouts();
    const auto corners = RectTransform::Of(element.GetSceneObject()).WorldCorners();
    // Both extremes start from a real corner; starting from zero would stretch the box to the
    // origin. Corners (10, 20), (10, 60), (110, 60) and (110, 20) give x 10, y 20, width 100,
    // height 40.
    Vector2 low{corners[0].x, corners[0].y};
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace sixages::game
