#pragma once
/// UiRenderer: draws every canvas over the finished frame, canvases in sort order and elements in
/// hierarchy order, and hooks itself into the render system's overlays.

#include <cstdint>
#include <map>

#include "engine/render/DeviceTypes.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/UiMesh.h"

namespace sixages {

class IRenderDevice;
class RenderSystem;
class UiTexture;

/// Keeps the device textures it made for the UI's textures, uploading a texture again when it changed.
/// Textures stay on the device until the device goes. Main thread only.
class UiRenderer {
public:
    /// Sizes the canvases to the device's drawable, lays them out and draws them with DrawScreenQuads.
    void Draw(IRenderDevice& device);

private:
    struct Uploaded {
        TextureHandle handle;
        int version = 0;
    };

    TextureHandle Prepare(IRenderDevice& device, const UiTexture* texture);

    std::map<std::uint64_t, Uploaded> textures_;
    UiMesh mesh_;
};

/// Draws the UI on every frame of `system` after post-processing, until the handle is disposed; sets the
/// canvases' screen size from its device at once (headless runs draw nothing but still lay out and raycast
/// at the device's size).
DisposablePtr AttachUi(RenderSystem& system);

}  // namespace sixages
