/*
 * Lays out the canvases before reading the element's rectangle, so changes made since the last
 * layout are included.
 */
#include "game/screens/ScreenRect.h"

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sixages::game {

Rect ScreenRectOf(Component& element) {
    Canvas::UpdateLayouts();
    return RectTransform::Of(element.GetSceneObject()).WorldRect();
}

}  // namespace sixages::game
