// Components register themselves while they run (ActiveList), so a frame walks those lists instead of the
// scene trees. Fog belongs to the post-processing profile, as each age's look does, but it is applied in the
// 3D pass where distances are known; so the profile is looked up before the cameras draw. Overlays are
// called from a copy of the list, so one may remove itself while it draws. A renderer seen through others
// draws its silhouette before itself, when everything else is in the depth buffer and it is not: the
// silhouette lands where others hide it and never on its own parts (all silhouettes come before any of those
// renderers is drawn).
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/render/ActiveList.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Transform.h"

namespace sixages {

namespace {

// Volumes are not blended: the first in the list decides. The profile is returned by value, so the
// frame keeps one look from the fog of its first camera to its post-processing.
PostProcessProfile FrameProfile() {
    const auto& volumes = ActiveList<PostProcessVolume>::Items();
    return volumes.empty() ? PostProcessProfile{} : volumes.front()->Profile();
}

// Fog is written over whatever the light supplied, so it also applies in a scene without a running
// light, where the rest comes from the defaults of Lighting.
Lighting FrameLighting(const PostProcessProfile& profile) {
    const auto& lights = ActiveList<Light>::Items();
    Lighting lighting = lights.empty() ? Lighting{} : lights.front()->ToLighting();
    lighting.fogColor = profile.fogColor;
    lighting.fogDensity = profile.fogDensity;
    return lighting;
}

// Sorts a copy, which leaves the order of the active list alone. Lower depths come first and the
// sort is stable: cameras A, B, C with depths 1, 0, 1 draw as B, A, C.
std::vector<const Camera*> CamerasInDepthOrder() {
    const auto& running = ActiveList<Camera>::Items();
    std::vector<const Camera*> cameras(running.begin(), running.end());
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

}  // namespace

// The overlay list is held by a shared pointer so that the handles from AddOverlay can watch it
// weakly and find out when it is gone.
RenderSystem::RenderSystem(std::unique_ptr<IRenderDevice> device)
    : device_(std::move(device)), overlays_(std::make_shared<std::vector<Overlay>>()) {}

// Defined here because the header only declares IRenderDevice, and deleting it through the
// unique_ptr needs the full type.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Render() {
    // RenderCamera adds to these counts, so they must start from zero each frame.
    stats_ = {};
    device_->BeginFrame();
    const ScreenSize size = device_->PixelSize();
    const PostProcessProfile profile = FrameProfile();
    const Lighting lighting = FrameLighting(profile);
    for (const Camera* camera : CamerasInDepthOrder()) {
        const Transform& transform = camera->GetTransform();
        RenderCamera(*camera, {camera->ViewProjectionMatrix(size), transform.Position(), camera->ClearFlags(),
                               camera->BackgroundColor(), lighting});
    }
    RunOverlays(OverlayStage::BeforePostProcess);
    device_->PostProcess(profile);
    RunOverlays(OverlayStage::AfterPostProcess);
    device_->EndFrame();
}

void RenderSystem::RenderCamera(const Camera& camera, const CameraPass& pass) {
    device_->BeginCamera(pass);
    ++stats_.cameras;
    if (camera.CullingMask() == 0) {
        return;  // a camera of the UI: it clears, and draws nothing of the world
    }
    const Frustum frustum(pass.viewProjection);
    queue_.Build(ActiveList<MeshRenderer>::Items(), frustum, camera.CullingMask());
    const auto& batches = queue_.Batches();
    const auto seenThrough =
        std::find_if(batches.begin(), batches.end(), [](const auto& b) { return b.seenThrough; });
    for (auto batch = batches.begin(); batch != seenThrough; ++batch) {
        device_->DrawMeshes(batch->mesh, batch->unlit, batch->instances);
    }
    for (auto batch = seenThrough; batch != batches.end(); ++batch) {
        device_->DrawSilhouettes(batch->mesh, batch->silhouettes);
    }
    for (auto batch = seenThrough; batch != batches.end(); ++batch) {
        device_->DrawMeshes(batch->mesh, batch->unlit, batch->instances);
    }
    stats_.drawCalls += static_cast<int>(batches.end() - seenThrough);
    CollectSprites(camera, frustum);
    if (!sprites_.empty()) {
        device_->DrawSprites(sprites_);
    }
    stats_.drawCalls += static_cast<int>(queue_.Batches().size()) + (sprites_.empty() ? 0 : 1);
    stats_.visibleRenderers += queue_.VisibleCount();
    stats_.culledRenderers += queue_.CulledCount();
    stats_.sprites += static_cast<int>(sprites_.size());
}

// Refills the sprite list for one camera, shadows first and particles after them.
void RenderSystem::CollectSprites(const Camera& camera, const Frustum& frustum) {
    sprites_.clear();
    const std::uint32_t mask = camera.CullingMask();
    for (const BlobShadow* shadow : ActiveList<BlobShadow>::Items()) {
        if (!InCullingMask(*shadow, mask)) {
            continue;
        }
        const std::optional<SpriteInstance> sprite = shadow->Sprite();
        // A shadow may have no sprite at the moment. The sum of its axes gives the size of the
        // tested bounds: axes (2, 0, 0) and (0, 0, 2) give (2, 0, 2).
        if (sprite && frustum.Intersects({sprite->center, sprite->axisX + sprite->axisY})) {
            sprites_.push_back(*sprite);
        }
    }
    const Transform& view = camera.GetTransform();
    for (const ParticleSystem* effect : ActiveList<ParticleSystem>::Items()) {
        if (InCullingMask(*effect, mask)) {
            // Particles are laid out along this camera's right and up directions, so they have to
            // be collected anew for each camera. The effect is not tested against the frustum
            // here.
            effect->AppendSprites(view.Right(), view.Up(), sprites_);
        }
    }
}

// The copy is taken once per stage. An overlay added while a stage draws waits for the next stage
// or frame that matches it, and one removed by another overlay during the stage still gets its
// call.
void RenderSystem::RunOverlays(OverlayStage stage) {
    const std::vector<Overlay> overlays = *overlays_;
    for (const Overlay& overlay : overlays) {
        if (overlay.stage == stage) {
            overlay.draw(*device_);
        }
    }
}

// Overlays are removed by id because their positions shift when others go. The handle holds the
// list weakly, so disposing it after the RenderSystem is gone does nothing.
DisposablePtr RenderSystem::AddOverlay(OverlayStage stage, std::function<void(IRenderDevice&)> draw) {
    const int id = nextOverlayId_++;
    overlays_->push_back({id, stage, std::move(draw)});
    std::weak_ptr<std::vector<Overlay>> list = overlays_;
    return Disposable::Create([list, id] {
        if (const auto overlays = list.lock()) {
            std::erase_if(*overlays, [id](const Overlay& overlay) { return overlay.id == id; });
        }
    });
}

void RenderSystem::SaveScreenshot(const std::string& path) const {
    // The pixels are read before SavePng is entered, so if reading throws, nothing has been
    // written to the path.
    SavePng(device_->ReadPixels(), path);
}

}  // namespace sixages
