// The layout is recomputed from the parent's rectangle whenever a value changes, for the element and its
// subtree, and again by the canvases before every raycast and draw (Canvas::UpdateLayouts), which picks up
// re-parented elements and screen resizes. Only X and Y of the local position are written, so a Transform
// may still lift an element in Z, turn or scale it.
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* found = object.GetComponent<RectTransform>();
    return found != nullptr ? *found : object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Change(anchorMin_, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Change(anchorMax_, anchor);
}

void RectTransform::SetPivot(Vector2 pivot) {
    Change(pivot_, pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Change(anchoredPosition_, position);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Change(sizeDelta_, size);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field != value) {
        field = value;
        ApplyLayout();
    }
}

Rect RectTransform::GetRect() const {
    const Vector2 parentSize = ParentRect().Size();
    const float width = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.x, rect.y, 0.0f}),
            transform.TransformPoint({rect.x, rect.y + rect.height, 0.0f}),
            transform.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            transform.TransformPoint({rect.x + rect.width, rect.y, 0.0f})};
}

Vector3 RectTransform::WorldCenter() const {
    const Vector2 center = GetRect().Center();
    return GetTransform().TransformPoint({center.x, center.y, 0.0f});
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Vector2 low{corners[0].x, corners[0].y};
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Bounds RectTransform::BoundsIn(const Transform& space) const {
    const auto corners = WorldCorners();
    Bounds bounds{space.InverseTransformPoint(corners[0]), Vector3::Zero()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        bounds.Encapsulate(space.InverseTransformPoint(corners[i]));
    }
    return bounds;
}

Vector2 RectTransform::WorldPointToLocal(Vector2 point) const {
    const Transform& transform = GetTransform();
    // The point is taken onto the element's plane at its own depth, so a lifted element is hit where drawn.
    const Vector3 local = transform.InverseTransformPoint({point.x, point.y, transform.Position().z});
    return {local.x, local.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    return GetRect().Contains(WorldPointToLocal(point));
}

void RectTransform::ApplyLayout() {
    PlaceSelf();
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (auto* child = transform.GetChild(i).GetSceneObject().GetComponent<RectTransform>()) {
            child->ApplyLayout();
        }
    }
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    const auto* parentRect =
        parent != nullptr ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    return parentRect != nullptr ? parentRect->GetRect() : Rect{};
}

void RectTransform::PlaceSelf() {
    const Rect parent = ParentRect();
    const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    const Vector2 place{parent.x + parent.width * anchor.x + anchoredPosition_.x,
                        parent.y + parent.height * anchor.y + anchoredPosition_.y};
    Transform& transform = GetTransform();
    const Vector3 current = transform.LocalPosition();
    if (current.x != place.x || current.y != place.y) {
        transform.SetLocalPosition({place.x, place.y, current.z});
    }
}

}  // namespace sixages
