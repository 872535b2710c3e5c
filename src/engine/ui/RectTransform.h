#pragma once
/// RectTransform: the rectangle a UI element takes, laid out from its parent's rectangle by anchors, a pivot,
/// an anchored position and a size delta; it places the element's Transform.

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace sixages {

class SceneObject;
class Transform;

/// Sits beside the Transform of a UI element. The anchors are fractions of the parent's rectangle (0 to 1
/// each); the element's size is the anchors' span of the parent plus the size delta, and its pivot lands at
/// the pivot-weighted anchor point plus the anchored position. The layout writes the Transform's local X and
/// Y (Z, rotation and scale stay the Transform's own), so world space is what the Transform makes of it: for
/// an overlay canvas, screen pixels. Without a parent RectTransform the parent's rectangle is empty.
class RectTransform final : public Component {
public:
    /// The RectTransform of `object`, added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// Lower-left anchor as a fraction of the parent's rectangle. [Range: 0..1 each]
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    /// Upper-right anchor as a fraction of the parent's rectangle. [Range: 0..1 each]
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    /// The point of the rectangle the element is placed and turned by, as a fraction of its size.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    /// Pivot's offset from the anchor point. [Units: parent's local units; canvas units under a canvas]
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    /// Size beyond the anchors' span of the parent; the size itself when both anchors meet. [Units: local]
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);

    /// The rectangle in the element's own local space, the pivot at the origin.
    Rect GetRect() const;
    /// The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The smallest rectangle, axis-aligned in world X and Y, around the four world corners (screen pixels
    /// under an overlay canvas).
    Rect WorldRect() const;
    /// The rectangle's centre in world space.
    Vector3 WorldCenter() const;
    /// The smallest box, axis-aligned in the local space of `space`, around the rectangle's four world
    /// corners. [Units: local units of `space`]
    Bounds BoundsIn(const Transform& space) const;
    /// The world point (X and Y; screen pixels under an overlay canvas) in the element's local space, taken
    /// onto the element's plane at its own depth.
    Vector2 WorldPointToLocal(Vector2 point) const;
    /// Whether the world point (X and Y; screen pixels under an overlay canvas) falls inside the rectangle,
    /// with the Transform's rotation and scale taken into account.
    bool ContainsWorldPoint(Vector2 point) const;

    /// Places the Transform from the parent's rectangle now, and every RectTransform below it; the setters do
    /// this whenever a value changes.
    void ApplyLayout();

    /// Centred anchors and pivot, 100 x 100; SceneObject::AddComponent or Of make it.
    RectTransform() = default;

private:
    void Change(Vector2& field, Vector2 value);
    Rect ParentRect() const;
    void PlaceSelf();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace sixages
