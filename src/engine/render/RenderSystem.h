#pragma once
/// RenderSystem: the frame's render phase: every running camera of the loaded scenes in depth order, then
/// post-processing, with overlays (the UI) drawn before or after it; and screenshots of the frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DeviceTypes.h"
#include "engine/render/RenderQueue.h"
#include "engine/rx/Disposable.h"

namespace sixages {

class Camera;
class Frustum;
class IRenderDevice;
struct PostProcessProfile;

/// Where in the frame an overlay draws.
enum class OverlayStage {
    BeforePostProcess,  ///< over the 3D image, graded with it
    AfterPostProcess,   ///< over the graded image, untouched by post-processing
};

/// Counts of the frame drawn last.
struct RenderStats {
    /// Cameras drawn.
    int cameras = 0;
    /// Device draw calls of the 3D passes (mesh batches and sprite batches).
    int drawCalls = 0;
    /// Renderers drawn, summed over the cameras.
    int visibleRenderers = 0;
    /// Renderers left out by frustum culling, summed over the cameras.
    int culledRenderers = 0;
    /// Particles and blob shadows drawn, summed over the cameras.
    int sprites = 0;
};

/// Owns the device chosen at start-up. Render is what the frame loop's render phase calls. Main thread only.
class RenderSystem {
public:
    /// Draws with `device` (GlRenderDevice in a window, NullRenderDevice headless).
    explicit RenderSystem(std::unique_ptr<IRenderDevice> device);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// Draws and shows one frame: the cameras by Depth (ties in the order they were enabled), each culling
    /// and batching the renderers it sees and drawing blob shadows and particles; then the overlays of
    /// BeforePostProcess, the first running volume's profile (neutral without one), the overlays of
    /// AfterPostProcess.
    void Render();
    /// Writes the frame shown last to `path` as a PNG; std::runtime_error when the device has no pixels or
    /// the file cannot be written.
    void SaveScreenshot(const std::string& path) const;
    /// The device, for overlays that make textures and for the window's pixel size and DPI scale.
    IRenderDevice& Device() const { return *device_; }
    /// Calls `draw` every frame at `stage`, after the overlays added before it, until the handle is disposed.
    DisposablePtr AddOverlay(OverlayStage stage, std::function<void(IRenderDevice&)> draw);
    /// Counts of the frame drawn last.
    const RenderStats& LastFrameStats() const { return stats_; }

private:
    struct Overlay {
        int id;
        OverlayStage stage;
        std::function<void(IRenderDevice&)> draw;
    };

    void RenderCamera(const Camera& camera, const CameraPass& pass);
    void CollectSprites(const Camera& camera, const Frustum& frustum);
    void RunOverlays(OverlayStage stage);

    std::unique_ptr<IRenderDevice> device_;
    RenderQueue queue_;
    std::vector<SpriteInstance> sprites_;
    std::shared_ptr<std::vector<Overlay>> overlays_;
    int nextOverlayId_ = 1;
    RenderStats stats_;
};

}  // namespace sixages
