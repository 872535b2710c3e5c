#pragma once
/// NullRenderDevice: a render device that draws nothing and records what it was asked to draw; bound in
/// headless runs and used by tests to watch the render system.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/IRenderDevice.h"
#include "engine/render/PostProcessProfile.h"

namespace sixages {

/// The device calls of a frame, in the order they came.
enum class DeviceCall {
    BeginFrame,
    BeginCamera,
    DrawMeshes,
    DrawSilhouettes,
    DrawSprites,
    PostProcess,
    DrawScreenQuads,
    EndFrame
};

/// One DrawMeshes call as recorded.
struct RecordedMeshDraw {
    std::shared_ptr<const Mesh> mesh;
    bool unlit = false;
    std::vector<MeshInstance> instances;
};

/// What one frame asked for.
struct RecordedFrame {
    std::vector<DeviceCall> calls;
    std::vector<CameraPass> cameras;
    std::vector<RecordedMeshDraw> meshDraws;
    /// The DrawSilhouettes calls, with `unlit` false.
    std::vector<RecordedMeshDraw> silhouetteDraws;
    std::vector<SpriteInstance> sprites;
    std::optional<PostProcessProfile> profile;
    /// Screen quads drawn, four vertices each.
    int screenQuads = 0;
};

/// Keeps only the record of the frame begun last. ReadPixels has nothing to give and throws.
class NullRenderDevice final : public IRenderDevice {
public:
    /// A device reporting `size` and `dpiScale`. [Units: pixels]
    explicit NullRenderDevice(ScreenSize size = {540, 960}, float dpiScale = 1.0f);

    /// Changes the reported size, as a window resize would. [Units: pixels]
    void SetPixelSize(ScreenSize size) { size_ = size; }
    /// The record of the frame begun last (empty before the first).
    const RecordedFrame& LastFrame() const { return frame_; }
    /// Frames begun so far.
    int FrameCount() const { return frameCount_; }
    /// Textures made and not destroyed.
    int TextureCount() const { return static_cast<int>(textures_.size()); }

    ScreenSize PixelSize() const override { return size_; }
    float DpiScale() const override { return dpiScale_; }
    EdgeInsets SafeAreaInsets() const override { return safeArea_; }
    /// What SafeAreaInsets reports from now on, as a phone's notch would. [Units: pixels]
    void SetSafeAreaInsets(EdgeInsets insets) { safeArea_ = insets; }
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
    ScreenSize size_;
    float dpiScale_;
    EdgeInsets safeArea_;
    RecordedFrame frame_;
    int frameCount_ = 0;
    std::set<std::uint32_t> textures_;
    std::uint32_t nextTexture_ = 1;
};

}  // namespace sixages
