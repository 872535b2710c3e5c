// Every frame rebuilds the quads from the graphics: UIs of a few dozen elements cost less to rebuild than
// to track for changes. Quads of consecutive graphics that share a texture go to the device in one call.
#include "engine/ui/UiRenderer.h"

#include <memory>

#include "engine/render/IRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiTexture.h"

namespace sixages {
namespace {

void UseDeviceSize(const IRenderDevice& device) {
    const ScreenSize size = device.PixelSize();
    Canvas::SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    SafeArea::SetPlatformInsets(device.SafeAreaInsets());
}

}  // namespace

void UiRenderer::Draw(IRenderDevice& device) {
    UseDeviceSize(device);
    Canvas::UpdateLayouts();
    mesh_.Clear();
    for (const Graphic* graphic : GraphicsInDrawOrder()) {
        graphic->Populate(mesh_, CanvasGroup::EffectOn(graphic->GetSceneObject()).alpha);
    }
    for (const UiBatch& batch : mesh_.Batches()) {
        device.DrawScreenQuads(Prepare(device, batch.texture), batch.vertices, std::nullopt);
    }
}

TextureHandle UiRenderer::Prepare(IRenderDevice& device, const UiTexture* texture) {
    if (texture == nullptr) {
        return {};
    }
    const auto it = textures_.find(texture->Id());
    if (it == textures_.end()) {
        const TextureHandle handle =
            device.CreateTexture(texture->Width(), texture->Height(), texture->Pixels());
        textures_.emplace(texture->Id(), Uploaded{handle, texture->Version()});
        return handle;
    }
    if (it->second.version != texture->Version()) {
        device.UpdateTexture(it->second.handle, texture->Width(), texture->Height(), texture->Pixels());
        it->second.version = texture->Version();
    }
    return it->second.handle;
}

DisposablePtr AttachUi(RenderSystem& system) {
    UseDeviceSize(system.Device());
    auto renderer = std::make_shared<UiRenderer>();
    return system.AddOverlay(OverlayStage::AfterPostProcess,
                             [renderer](IRenderDevice& device) { renderer->Draw(device); });
}

}  // namespace sixages
