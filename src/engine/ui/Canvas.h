#pragma once
/// Canvas: the root of a tree of UI elements drawn over the screen (screen-space overlay), with its sort
/// order and its scaler; a nested canvas with its own sort order draws apart from its parent's elements.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

class SceneObject;

/// How a root canvas turns screen pixels into canvas units.
enum class CanvasScaleMode {
    ConstantPixelSize,    ///< a fixed scale factor
    ScaleWithScreenSize,  ///< the screen compared with a reference resolution
};

/// A root canvas (no running canvas above it) covers the screen: its RectTransform is sized to the screen in
/// canvas units and its Transform scales canvas units to pixels, so the world space of its elements is screen
/// pixels with the origin at the bottom-left. Canvases draw in sort order (ties in the order they were
/// enabled); a nested canvas draws among its parent's elements unless it overrides the sorting. Graphics
/// belong to the nearest running canvas at or above them. Main thread only.
class Canvas : public Behaviour {
public:
    /// Order among canvases that sort on their own; higher draws later (on top).
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// For a nested canvas: whether it sorts by its own SortingOrder instead of drawing inside its parent.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    /// How a root canvas scales; ConstantPixelSize for a new one.
    CanvasScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    /// Pixels per canvas unit in ConstantPixelSize mode. [Limit: > 0]
    float ConstantScaleFactor() const { return constantScaleFactor_; }
    void SetConstantScaleFactor(float factor) { constantScaleFactor_ = factor; }
    /// The screen size the layout was made for, in ScaleWithScreenSize mode. [Units: pixels] [Limit: > 0]
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    /// In ScaleWithScreenSize mode, how far the width (0) or the height (1) decides the scale; between
    /// them the two ratios blend geometrically. [Range: 0..1]
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    /// Pixels per canvas unit now: the scaler's result for a root canvas, the root's for a nested one.
    float ScaleFactor() const;
    /// Whether no running canvas is above this one.
    bool IsRootCanvas() const;
    /// The canvas whose sort order this one draws in: itself when it is a root or overrides the sorting,
    /// else its parent canvas's.
    const Canvas& SortingCanvas() const;

    /// The running canvas on `object` or nearest above it; null when none.
    static Canvas* Of(const SceneObject& object);
    /// Every running canvas, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    /// The drawable's size the root canvases cover; (540, 960), the window's default, until set.
    /// [Units: pixels]
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 pixels);
    /// Sizes every root canvas to the screen and lays out every element under it, then places the
    /// orientation layouts and the safe-area fitters.
    static void UpdateLayouts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float RootScaleFactor() const;
    void FitToScreen();
    const Canvas* ParentCanvas() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float constantScaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace sixages
