#pragma once
/// DebugView: an overlay that draws the navigation mesh, every collider and the gizmo passes over the scene,
/// toggled at will.

#include <cstddef>
#include <vector>

#include "engine/debug/DebugLines.h"
#include "engine/render/DeviceTypes.h"
#include "engine/rx/Disposable.h"

namespace sixages {

class IRenderDevice;
class RenderSystem;

/// Draws through the lowest-depth running camera that draws some layer, as 2-pixel screen-space lines on top
/// of the 3D image (before post-processing), with the lines of the Gizmos passes. Off at start. Main thread
/// only.
class DebugView {
public:
    explicit DebugView(RenderSystem& render);
    ~DebugView();
    DebugView(const DebugView&) = delete;
    DebugView& operator=(const DebugView&) = delete;

    /// Shows or hides the overlay.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    void Toggle() { enabled_ = !enabled_; }
    /// Segments drawn in the last frame (0 while hidden).
    std::size_t LastLineCount() const { return lastLineCount_; }

private:
    void Draw(IRenderDevice& device);

    RenderSystem& render_;
    DisposablePtr overlay_;
    bool enabled_ = false;
    std::size_t lastLineCount_ = 0;
    std::vector<DebugLine> lines_;
    std::vector<ScreenVertex> vertices_;
};

}  // namespace sixages
