/*
 * Answers a renderer's calls by writing them down in frame_, which BeginFrame empties and the
 * other calls add to, so a finished frame can be inspected until the next BeginFrame. The calls
 * list holds the order, and the lists beside it hold the arguments: the second DrawMeshes in calls
 * belongs to the second entry of meshDraws. Textures are kept apart from the frame as a set of
 * live ids without pixels.
 */
#include "engine/render/NullRenderDevice.h"

#include <stdexcept>

#include "engine/render/TexturePixels.h"

namespace sixages {

NullRenderDevice::NullRenderDevice(ScreenSize size, float dpiScale) : size_(size), dpiScale_(dpiScale) {}

void NullRenderDevice::BeginFrame() {
    frame_ = {};
    frame_.calls.push_back(DeviceCall::BeginFrame);
    ++frameCount_;
}

void NullRenderDevice::BeginCamera(const CameraPass& pass) {
    frame_.calls.push_back(DeviceCall::BeginCamera);
    frame_.cameras.push_back(pass);
}

void NullRenderDevice::DrawMeshes(const std::shared_ptr<const Mesh>& mesh, bool unlit,
                                  std::span<const MeshInstance> instances) {
    frame_.calls.push_back(DeviceCall::DrawMeshes);
    // The span only views the caller's memory, so the instances are copied to outlive the call.
    frame_.meshDraws.push_back({mesh, unlit, {instances.begin(), instances.end()}});
}

void NullRenderDevice::DrawSilhouettes(const std::shared_ptr<const Mesh>& mesh,
                                       std::span<const MeshInstance> instances) {
    frame_.calls.push_back(DeviceCall::DrawSilhouettes);
    frame_.silhouetteDraws.push_back({mesh, false, {instances.begin(), instances.end()}});
}

void NullRenderDevice::DrawSprites(std::span<const SpriteInstance> sprites) {
    frame_.calls.push_back(DeviceCall::DrawSprites);
    // Sprites of all calls run together in one list; where one call ended is not kept.
    frame_.sprites.insert(frame_.sprites.end(), sprites.begin(), sprites.end());
}

void NullRenderDevice::PostProcess(const PostProcessProfile& profile) {
    frame_.calls.push_back(DeviceCall::PostProcess);
    frame_.profile = profile;
}

void NullRenderDevice::DrawScreenQuads(TextureHandle, std::span<const ScreenVertex> vertices,
                                       const std::optional<ScreenRect>&) {
    frame_.calls.push_back(DeviceCall::DrawScreenQuads);
    // Whole quads only: 10 vertices count as 2.
    frame_.screenQuads += static_cast<int>(vertices.size() / 4);
}

void NullRenderDevice::EndFrame() {
    frame_.calls.push_back(DeviceCall::EndFrame);
}

Image NullRenderDevice::ReadPixels() const {
    throw std::runtime_error(
        "The null render device draws no pixels to read; run with a window or offscreen");
}

TextureHandle NullRenderDevice::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    // Checked before an id is taken, so a rejected size leaves the set and the counter unchanged.
    CheckTexturePixels(width, height, rgba.size());
    textures_.insert(nextTexture_);
    return {nextTexture_++};
}

void NullRenderDevice::UpdateTexture(TextureHandle texture, int width, int height,
                                     std::span<const std::uint8_t> rgba) {
    if (!textures_.contains(texture.id)) {
        throw std::invalid_argument("Unknown texture");
    }
    CheckTexturePixels(width, height, rgba.size());
}

void NullRenderDevice::DestroyTexture(TextureHandle texture) {
    // Erasing an id that is not in the set does nothing, so a second destroy leaves TextureCount
    // as it was.
    textures_.erase(texture.id);
}

}  // namespace sixages
