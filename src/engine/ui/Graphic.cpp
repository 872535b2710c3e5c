/*
 * Gives drawable elements their shared lookups, hit test and vertex building, with positions and
 * canvas membership derived from the object on each call rather than stored.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace sixages {

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetSceneObject());
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetSceneObject());
}

bool Graphic::IsHitBy(Vector2 point) const {
    return IsActiveAndEnabled() && raycastTarget_ && CanvasGroup::EffectOn(GetSceneObject()).blocksRaycasts &&
           GetRectTransform().ContainsWorldPoint(point);
}

// Only alpha takes the extra factor: a product alpha of 0.8 with `alpha` 0.5 gives 0.4.
Color Graphic::VertexColor(float alpha) const {
    Color color = color_ * tint_;
    color.a *= alpha;
    return color;
}

ScreenVertex Graphic::Vertex(Vector2 local, Vector2 uv, Color color) const {
    const Vector3 world = GetTransform().TransformPoint({local.x, local.y, 0.0f});
    return {{world.x, world.y}, uv, color};
}

}  // namespace sixages
