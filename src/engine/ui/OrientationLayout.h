#pragma once
/// OrientationLayout: a second placement of a UI element for screens wider than tall, so one template
/// lays out well in portrait and in landscape.

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

/// A RectTransform's placement; a member left empty keeps the element's portrait value.
struct RectPlacement {
    std::optional<Vector2> anchorMin;
    std::optional<Vector2> anchorMax;
    std::optional<Vector2> pivot;
    std::optional<Vector2> anchoredPosition;
    std::optional<Vector2> sizeDelta;
};

/// The element's RectTransform as the template set it is its portrait placement; while the screen is wider
/// than tall the members of `landscape` replace it. The placement follows the screen each time the
/// canvases are laid out, so turning the screen or resizing the window moves the element at once. Code
/// that moves the element itself should not use this.
class OrientationLayout : public Behaviour {
public:
    /// The placement while the screen is wider than tall.
    const RectPlacement& Landscape() const { return landscape_; }
    void SetLandscape(RectPlacement placement) { landscape_ = std::move(placement); }

    /// Applies the placement of the screen's orientation to every running layout.
    static void ApplyAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool landscape);

    RectPlacement landscape_;
    std::optional<RectPlacement> portrait_;
};

}  // namespace sixages
