// The rectangle itself usually keeps its positioning (it stays where its parent put it and only turns),
// while everything below it is flipped wholly, so fills and handles follow to the new axis or side.
#include "engine/ui/RectLayout.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace sixages {
namespace {

Vector2 Transposed(Vector2 v) {
    return {v.y, v.x};
}

// Visits direct children only; going deeper is left to `visit`. A child without a RectTransform is
// passed over together with everything below it.
void ForEachChildRect(const RectTransform& rect, const std::function<void(RectTransform&)>& visit) {
    const Transform& transform = rect.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (auto* child = transform.GetChild(i).GetSceneObject().GetComponent<RectTransform>()) {
            visit(*child);
        }
    }
}

}  // namespace

void FlipLayoutAxes(RectTransform& rect, bool keepPositioning, bool recursive) {
    if (recursive) {
        // Children always pass false for keepPositioning, so only the top rectangle can keep its
        // anchors and anchored position.
        ForEachChildRect(rect, [](RectTransform& child) { FlipLayoutAxes(child, false, true); });
    }
    // Each setter that changes a value lays out the subtree again at once, so children flipped
    // earlier are placed anew from this rectangle.
    rect.SetPivot(Transposed(rect.Pivot()));
    rect.SetSizeDelta(Transposed(rect.SizeDelta()));
    if (keepPositioning) {
        return;
    }
    rect.SetAnchoredPosition(Transposed(rect.AnchoredPosition()));
    rect.SetAnchorMin(Transposed(rect.AnchorMin()));
    rect.SetAnchorMax(Transposed(rect.AnchorMax()));
}

void FlipLayoutOnAxis(RectTransform& rect, RectAxis axis, bool keepPositioning, bool recursive) {
    if (recursive) {
        ForEachChildRect(rect, [axis](RectTransform& child) { FlipLayoutOnAxis(child, axis, false, true); });
    }
    Vector2 pivot = rect.Pivot();
    // Only the given axis changes: a pivot of 0.25 becomes 0.75, and 0.5 stays put. Mirroring
    // twice restores the layout, up to rounding.
    Along(pivot, axis) = 1.0f - Along(pivot, axis);
    rect.SetPivot(pivot);
    if (keepPositioning) {
        return;
    }
    Vector2 position = rect.AnchoredPosition();
    Along(position, axis) = -Along(position, axis);
    rect.SetAnchoredPosition(position);
    Vector2 low = rect.AnchorMin();
    Vector2 high = rect.AnchorMax();
    // Kept because the low anchor is overwritten before the high one is derived from it. The span
    // 0.2 to 0.5 becomes 0.5 to 0.8; reading the new low instead would give 0.5 for both and
    // collapse it.
    const float oldLow = Along(low, axis);
    Along(low, axis) = 1.0f - Along(high, axis);
    Along(high, axis) = 1.0f - oldLow;
    rect.SetAnchorMin(low);
    rect.SetAnchorMax(high);
}

}  // namespace sixages
