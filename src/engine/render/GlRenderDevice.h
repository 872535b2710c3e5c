#pragma once
/// GlRenderDevice: the render device that draws with OpenGL 3.3 core into an SDL window (or, with
/// SDL_VIDEODRIVER=offscreen, into an offscreen surface on the software rasteriser, without a display).

#include <memory>

#include "engine/render/IRenderDevice.h"
#include "engine/render/WindowOptions.h"

namespace sixages {

/// Opens its window at construction and closes it when it goes; one at a time. The 3D cameras draw into an
/// image of the device's own, which post-processing grades into the finished frame; the frame is copied to
/// the window when it ends and stays readable (ReadPixels) until the next frame begins.
class GlRenderDevice final : public IRenderDevice {
public:
    /// Opens the window; std::runtime_error naming what failed when no display, window or GL 3.3 context can
    /// be had.
    explicit GlRenderDevice(const WindowOptions& options = {});
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    ScreenSize PixelSize() const override;
    float DpiScale() const override;
    /// What the platform reports of a notch and rounded corners: a phone's browser does; SDL 2 on the
    /// desktop reports nothing, so none there.
    EdgeInsets SafeAreaInsets() const override;
    void BeginFrame() override;
    void BeginCamera(const CameraPass& pass) override;
    void DrawMeshes(const std::shared_ptr<const Mesh>& mesh, bool unlit,
                    std::span<const MeshInstance> instances) override;
    void DrawSilhouettes(const std::shared_ptr<const Mesh>& mesh,
                         std::span<const MeshInstance> instances) override;
    void DrawSprites(std::span<const SpriteInstance> sprites) override;
    void PostProcess(const PostProcessProfile& profile) override;
    void DrawScreenQuads(TextureHandle texture, std::span<const ScreenVertex> vertices,
                         const std::optional<ScreenRect>& clip) override;
    void EndFrame() override;
    Image ReadPixels() const override;
    TextureHandle CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void UpdateTexture(TextureHandle texture, int width, int height,
                       std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureHandle texture) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sixages
