#pragma once
/// ScrollRect: a scroll view: a content rectangle seen through a viewport and moved inside it, by
/// dragging with the pointer or by a normalised position per axis.

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace sixages {

class RectTransform;

/// The content is normally a child of the viewport (or of the scroll view). Its movement is clamped: it
/// never uncovers the view along an axis where it is longer than the view, and it does not move along an
/// axis where it is not. A primary drag that starts on the scroll view or anything below it that does not
/// take drags itself moves the content along the axes that are switched on. Positions are measured in the
/// view's local space; there is no inertia and no elastic overshoot. Main thread only.
class ScrollRect final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    /// The rectangle that moves; none (or destroyed) leaves the scroll view inert.
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(Ref<RectTransform> content);
    /// The rectangle the content is seen through; none means the scroll view's own rectangle.
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(Ref<RectTransform> viewport);
    /// The viewport, or the scroll view's own rectangle when it has none.
    RectTransform& ViewRect() const;

    /// Whether dragging moves the content sideways; true for a new one.
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    /// Whether dragging moves the content up and down; true for a new one.
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    /// How far along `axis` the content's length that does not fit in the view is: its length in the
    /// view's space minus the view's length; 0 without content. [Units: view's local units]
    float HiddenLength(RectAxis axis) const;
    /// Where the view is over the content along `axis`: 0 with the content's left or bottom edge at the
    /// view's, 1 with its right or top edge at the view's. Content that fits reads 1 when its minimum edge
    /// lies inside the view, else 0; no content reads 0.
    float NormalizedPosition(RectAxis axis) const;
    /// Moves the content so that NormalizedPosition(axis) is `value`, clamped to [0, 1]; nothing when the
    /// content fits along `axis` (or there is none). Works whether dragging along `axis` is on or not.
    void SetNormalizedPosition(RectAxis axis, float value);
    /// Both normalised positions, horizontal in X and vertical in Y.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    // Lower corner and size of the content in the view's space.
    Rect ContentInView() const;
    // Moves the content by `delta` measured in the view's space.
    void MoveContent(Vector2 delta);
    bool CanDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
};

}  // namespace sixages
