#pragma once
/// IRenderDevice: what the render system asks of a graphics device each frame. GlRenderDevice draws with
/// OpenGL into a window; NullRenderDevice only records, for headless runs and tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/DeviceTypes.h"
#include "engine/render/Image.h"

namespace sixages {

class Mesh;
struct PostProcessProfile;

/// A frame is BeginFrame, then for each camera BeginCamera followed by its DrawMeshes and DrawSprites, then
/// PostProcess once, then EndFrame. DrawScreenQuads may come anywhere after BeginFrame: before PostProcess it
/// draws into the image that post-processing will grade, after it on top of the graded image.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    /// Size of the drawable area, read afresh each call (the window may be resized). [Units: pixels]
    virtual ScreenSize PixelSize() const = 0;
    /// Pixels per window point: 2 on a display that doubles them, 1 otherwise. [Limit: > 0]
    virtual float DpiScale() const = 0;
    /// The edges of the drawable area that the display covers or cuts (notches, rounded corners), as the
    /// platform reports them; zero where it reports none. [Units: pixels]
    virtual EdgeInsets SafeAreaInsets() const = 0;

    /// Starts a frame at the current pixel size; colour starts black and depth empty.
    virtual void BeginFrame() = 0;
    /// Starts a camera's 3D pass: clears as `pass` says and keeps its matrices, light and fog.
    virtual void BeginCamera(const CameraPass& pass) = 0;
    /// Draws `instances` copies of `mesh` in one call, lit (or not, when `unlit`) by the camera's light.
    virtual void DrawMeshes(const std::shared_ptr<const Mesh>& mesh, bool unlit,
                            std::span<const MeshInstance> instances) = 0;
    /// Draws `instances` of `mesh` flat in their colours, blended by their alpha, only where nearer surfaces
    /// already drawn hide them; writes no depth.
    virtual void DrawSilhouettes(const std::shared_ptr<const Mesh>& mesh,
                                 std::span<const MeshInstance> instances) = 0;
    /// Draws soft discs blended over the opaque geometry, depth-tested but not depth-writing, in order.
    virtual void DrawSprites(std::span<const SpriteInstance> sprites) = 0;
    /// Applies `profile` to the whole 3D image as one full-screen pass.
    virtual void PostProcess(const PostProcessProfile& profile) = 0;
    /// Draws quads of four vertices each (corners in order round the quad) textured with `texture` and
    /// alpha-blended; only pixels inside `clip` change when one is given.
    virtual void DrawScreenQuads(TextureHandle texture, std::span<const ScreenVertex> vertices,
                                 const std::optional<ScreenRect>& clip) = 0;
    /// Ends the frame and shows it.
    virtual void EndFrame() = 0;
    /// The pixels of the frame shown last; std::runtime_error when the device has none.
    virtual Image ReadPixels() const = 0;

    /// A new texture from `rgba` (width * height * 4 bytes, first row first), linearly filtered and clamped
    /// at the edges; std::invalid_argument when the size does not match.
    virtual TextureHandle CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    /// Replaces the size and pixels of `texture`; std::invalid_argument for an unknown texture or bad size.
    virtual void UpdateTexture(TextureHandle texture, int width, int height,
                               std::span<const std::uint8_t> rgba) = 0;
    /// Frees `texture`; nothing for an unknown one.
    virtual void DestroyTexture(TextureHandle texture) = 0;
};

}  // namespace sixages
