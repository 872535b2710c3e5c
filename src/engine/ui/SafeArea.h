#pragma once
/// SafeArea: the part of the screen that no notch, rounded corner or system bar covers, and the component
/// that keeps a UI element inside it.

#include "engine/render/DeviceTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Rect.h"

namespace sixages {

/// Process-wide: the insets a setting asks for and the ones the platform reports; each edge takes the
/// larger of the two. Main thread only.
class SafeArea {
public:
    /// The largest inset a setting may ask for on one edge. [Units: pixels]
    static constexpr float kMaxInset = 1024.0f;

    /// Throws std::invalid_argument naming the edge when an inset is not a finite number in 0..kMaxInset.
    static void Check(const EdgeInsets& insets);
    /// Insets from a setting; checked as Check does. [Units: pixels]
    static void SetConfiguredInsets(const EdgeInsets& insets);
    /// Insets the platform reports for the current screen; negative or non-finite edges count as 0.
    static void SetPlatformInsets(const EdgeInsets& insets);
    /// Each edge's larger inset.
    static EdgeInsets Insets();
    /// The screen (Canvas::ScreenSize) less the insets, in screen pixels from the bottom-left; each edge
    /// gives up at most a third of its side, so the rectangle never turns inside out.
    static Rect ScreenRect();
};

/// Keeps its RectTransform on the safe area, `margin` further in, whatever rectangle its parent has: its
/// anchors follow the safe area within the parent each time the canvases are laid out (position zero,
/// centred pivot). Put it on the root of a screen that stretches over its canvas.
class SafeAreaFitter : public Behaviour {
public:
    /// Extra distance kept from the safe area's edges. [Units: the parent's local units] [Limit: >= 0]
    float Margin() const { return margin_; }
    void SetMargin(float margin) { margin_ = margin; }

    /// Fits every running fitter, in the order they started running.
    static void FitAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();

    float margin_ = 0.0f;
};

}  // namespace sixages
