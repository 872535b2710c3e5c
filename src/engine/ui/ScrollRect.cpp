// The content's place is read as its rectangle's box in the view's space, so a content under a scaled or
// nested parent still scrolls by what is seen; a move is turned back into the content's parent space before
// it is written to the anchored position. A drag keeps where the press went down and where the content
// was then, and places the content afresh on every move, so the content stays under the finger from the
// press on (the travel up to the drag threshold included) and clamping at an edge loses no pointer travel.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace sixages {
namespace {

// Content this much longer than the view, or less, counts as fitting. [Units: view's local units]
constexpr float kFitTolerance = 1e-3f;

constexpr RectAxis kAxes[] = {RectAxis::Horizontal, RectAxis::Vertical};

}  // namespace

void ScrollRect::SetContent(Ref<RectTransform> content) {
    content_ = std::move(content);
    dragging_ = false;
}

void ScrollRect::SetViewport(Ref<RectTransform> viewport) {
    viewport_ = std::move(viewport);
    dragging_ = false;
}

RectTransform& ScrollRect::ViewRect() const {
    RectTransform* viewport = viewport_.Get();
    return viewport != nullptr ? *viewport : RectTransform::Of(GetSceneObject());
}

Rect ScrollRect::ContentInView() const {
    const Bounds bounds = content_->BoundsIn(ViewRect().GetTransform());
    const Vector3 min = bounds.Min();
    const Vector3 size = bounds.Size();
    return {min.x, min.y, size.x, size.y};
}

float ScrollRect::HiddenLength(RectAxis axis) const {
    if (content_.Get() == nullptr) {
        return 0.0f;
    }
    return Along(ContentInView().Size(), axis) - Along(ViewRect().GetRect().Size(), axis);
}

float ScrollRect::NormalizedPosition(RectAxis axis) const {
    if (content_.Get() == nullptr) {
        return 0.0f;
    }
    const float viewMin = Along(ViewRect().GetRect().Min(), axis);
    const float contentMin = Along(ContentInView().Min(), axis);
    const float hidden = HiddenLength(axis);
    if (hidden <= kFitTolerance) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(RectAxis axis, float value) {
    const float hidden = HiddenLength(axis);
    if (hidden <= kFitTolerance) {
        return;
    }
    const float wanted = Along(ViewRect().GetRect().Min(), axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    Vector2 delta;
    Along(delta, axis) = wanted - Along(ContentInView().Min(), axis);
    MoveContent(delta);
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedPosition(RectAxis::Horizontal), NormalizedPosition(RectAxis::Vertical)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    for (const RectAxis axis : kAxes) {
        SetNormalizedPosition(axis, Along(value, axis));
    }
}

void ScrollRect::MoveContent(Vector2 delta) {
    if (delta == Vector2::Zero()) {
        return;
    }
    const Transform& view = ViewRect().GetTransform();
    const Vector3 from = view.TransformPoint(Vector3::Zero());
    const Vector3 to = view.TransformPoint({delta.x, delta.y, 0.0f});
    const Transform* parent = content_->GetTransform().Parent();
    const Vector3 local = parent != nullptr
                              ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from)
                              : to - from;
    const Vector2 position = content_->AnchoredPosition();
    content_->SetAnchoredPosition({position.x + local.x, position.y + local.y});
}

bool ScrollRect::CanDrag(const PointerEventData& eventData) const {
    return eventData.IsPrimaryButton() && IsActiveAndEnabled() && content_.Get() != nullptr;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    dragging_ = CanDrag(eventData);
    if (dragging_) {
        pointerStart_ = ViewRect().WorldPointToLocal(eventData.pressPosition);
        contentStart_ = ContentInView().Min();
    }
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !CanDrag(eventData)) {
        return;
    }
    const Vector2 pointer = ViewRect().WorldPointToLocal(eventData.position);
    const Rect view = ViewRect().GetRect();
    const Vector2 contentMin = ContentInView().Min();
    Vector2 delta;
    for (const RectAxis axis : kAxes) {
        const bool free = axis == RectAxis::Horizontal ? horizontal_ : vertical_;
        const float hidden = HiddenLength(axis);
        if (!free || hidden <= kFitTolerance) {
            continue;
        }
        const float viewMin = Along(view.Min(), axis);
        const float wanted = Along(contentStart_, axis) + Along(pointer, axis) - Along(pointerStart_, axis);
        Along(delta, axis) = std::clamp(wanted, viewMin - hidden, viewMin) - Along(contentMin, axis);
    }
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace sixages
