// The geometric search scores each candidate by how directly ahead and how near it is: the component of
// the offset along the direction over the squared distance. With wrap-around the candidate furthest behind
// (largest distance behind times squared distance) is kept as the fallback. Scores must beat the best so
// far strictly, so the earlier selectable in the list wins a tie. The search starts from the point where
// the direction leaves this selectable's rectangle, so neighbours beside a wide control are found fairly.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace sixages {
namespace {

bool HasAxis(NavigationMode mode, NavigationMode axis) {
    return (static_cast<int>(mode) & static_cast<int>(axis)) != 0 && mode != NavigationMode::Explicit;
}

// The point on the edge of `rect` (local space) in the local direction `direction`; zero without a rect.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 direction) {
    if (rect == nullptr) {
        return Vector3::Zero();
    }
    if (direction.SqrMagnitude() >= 9.9999994e-11f) {
        direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    }
    const Rect r = rect->GetRect();
    const Vector2 center = r.Center();
    return {center.x + direction.x * 0.5f * r.width, center.y + direction.y * 0.5f * r.height, 0.0f};
}

Vector3 WorldCenterOf(const Selectable& selectable) {
    const auto* rect = selectable.GetSceneObject().GetComponent<RectTransform>();
    return rect != nullptr ? rect->WorldCenter() : selectable.GetTransform().Position();
}

bool IsCandidate(const Selectable& selectable) {
    return selectable.IsInteractable() && selectable.GetNavigation().mode != NavigationMode::None;
}

}  // namespace

Selectable* Selectable::FindSelectableOnLeft() const {
    return FindAlong(navigation_.selectOnLeft, NavigationMode::Horizontal, Vector3::Left());
}

Selectable* Selectable::FindSelectableOnRight() const {
    return FindAlong(navigation_.selectOnRight, NavigationMode::Horizontal, Vector3::Right());
}

Selectable* Selectable::FindSelectableOnUp() const {
    return FindAlong(navigation_.selectOnUp, NavigationMode::Vertical, Vector3::Up());
}

Selectable* Selectable::FindSelectableOnDown() const {
    return FindAlong(navigation_.selectOnDown, NavigationMode::Vertical, Vector3::Down());
}

Selectable* Selectable::FindAlong(const Ref<Selectable>& target, NavigationMode axis,
                                  Vector3 direction) const {
    if (navigation_.mode == NavigationMode::Explicit) {
        return target.Get();
    }
    return HasAxis(navigation_.mode, axis) ? FindSelectable(GetTransform().Rotation() * direction) : nullptr;
}

Selectable* Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.Normalized();
    const Transform& transform = GetTransform();
    const Vector3 local = Quaternion::Inverse(transform.Rotation()) * direction;
    const Vector3 start = transform.TransformPoint(
        PointOnRectEdge(GetSceneObject().GetComponent<RectTransform>(), {local.x, local.y}));
    const bool wrap = navigation_.wrapAround && (navigation_.mode == NavigationMode::Horizontal ||
                                                 navigation_.mode == NavigationMode::Vertical);
    constexpr float kNone = -std::numeric_limits<float>::infinity();
    float bestAhead = kNone;
    float bestBehind = kNone;
    Selectable* ahead = nullptr;
    Selectable* behind = nullptr;
    for (Selectable* candidate : AllSelectables()) {
        if (candidate == this || !IsCandidate(*candidate)) {
            continue;
        }
        const Vector3 offset = WorldCenterOf(*candidate) - start;
        const float dot = Vector3::Dot(direction, offset);
        if (wrap && dot < 0.0f) {
            const float score = -dot * offset.SqrMagnitude();
            if (score > bestBehind) {
                bestBehind = score;
                behind = candidate;
            }
        } else if (dot > 0.0f) {
            const float score = dot / offset.SqrMagnitude();
            if (score > bestAhead) {
                bestAhead = score;
                ahead = candidate;
            }
        }
    }
    return ahead == nullptr && wrap ? behind : ahead;
}

Selectable* Selectable::FindSelectableClosest() const {
    const Vector3 center = WorldCenterOf(*this);
    float best = std::numeric_limits<float>::max();
    Selectable* closest = nullptr;
    for (Selectable* candidate : AllSelectables()) {
        if (candidate == this || !IsCandidate(*candidate)) {
            continue;
        }
        const float distance = (WorldCenterOf(*candidate) - center).SqrMagnitude();
        if (distance <= best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

}  // namespace sixages
