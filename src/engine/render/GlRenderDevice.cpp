// The device keeps two images (gl::Targets): cameras and early overlays draw into the 3D image,
// post-processing turns it into the finished frame, late overlays draw over that, and the frame is copied to
// the window. So the image that post-processing reads is never the one it writes, and the frame can be read
// back after the swap. Each pass sets the GL state it needs, since overlays may come between them.
#include "engine/render/GlRenderDevice.h"

#include "engine/render/PostProcessProfile.h"
#include "engine/render/TexturePixels.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ScreenPass.h"
#include "engine/render/gl/SpritePass.h"
#include "engine/render/gl/Targets.h"
#include "engine/render/gl/Window.h"

namespace sixages {

struct GlRenderDevice::Impl {
    explicit Impl(const WindowOptions& options) : window(options) {}

    // The window (and its context) is made first and goes last: every GL object below needs the context.
    gl::Window window;
    gl::Targets targets;
    gl::MeshPass meshes;
    gl::SpritePass sprites;
    gl::ScreenPass screen;
    gl::PostPass post;
    CameraPass camera;
    bool graded = false;
};

GlRenderDevice::GlRenderDevice(const WindowOptions& options) : impl_(std::make_unique<Impl>(options)) {}

GlRenderDevice::~GlRenderDevice() = default;

ScreenSize GlRenderDevice::PixelSize() const {
    return impl_->window.DrawableSize();
}

EdgeInsets GlRenderDevice::SafeAreaInsets() const {
    return gl::SafeAreaInsets(impl_->window.DrawableSize());
}

float GlRenderDevice::DpiScale() const {
    return impl_->window.DpiScale();
}

void GlRenderDevice::BeginFrame() {
    impl_->targets.Resize(impl_->window.DrawableSize());
    impl_->targets.BindScene();
    impl_->graded = false;
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderDevice::BeginCamera(const CameraPass& pass) {
    impl_->camera = pass;
    impl_->targets.BindScene();
    glDepthMask(GL_TRUE);
    const Color c = pass.backgroundColor;
    switch (pass.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void GlRenderDevice::DrawMeshes(const std::shared_ptr<const Mesh>& mesh, bool unlit,
                                std::span<const MeshInstance> instances) {
    impl_->meshes.Draw(impl_->camera, mesh, unlit, instances);
}

void GlRenderDevice::DrawSilhouettes(const std::shared_ptr<const Mesh>& mesh,
                                     std::span<const MeshInstance> instances) {
    impl_->meshes.DrawSilhouettes(impl_->camera, mesh, instances);
}

void GlRenderDevice::DrawSprites(std::span<const SpriteInstance> sprites) {
    impl_->sprites.Draw(impl_->camera, sprites);
}

void GlRenderDevice::PostProcess(const PostProcessProfile& profile) {
    impl_->targets.BindFrame();
    impl_->post.Apply(impl_->targets.SceneColor(), profile);
    impl_->graded = true;
}

void GlRenderDevice::DrawScreenQuads(TextureHandle texture, std::span<const ScreenVertex> vertices,
                                     const std::optional<ScreenRect>& clip) {
    if (impl_->graded) {
        impl_->targets.BindFrame();
    } else {
        impl_->targets.BindScene();
    }
    impl_->screen.Draw(impl_->targets.Size(), texture, vertices, clip);
}

void GlRenderDevice::EndFrame() {
    if (!impl_->graded) {
        PostProcess(PostProcessProfile{});
    }
    impl_->targets.BindWindow();
    impl_->post.Copy(impl_->targets.FrameColor());
    impl_->window.Swap();
    impl_->meshes.ReleaseUnused();
}

Image GlRenderDevice::ReadPixels() const {
    return impl_->targets.ReadFrame();
}

TextureHandle GlRenderDevice::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    CheckTexturePixels(width, height, rgba.size());
    return impl_->screen.Create(width, height, rgba);
}

void GlRenderDevice::UpdateTexture(TextureHandle texture, int width, int height,
                                   std::span<const std::uint8_t> rgba) {
    CheckTexturePixels(width, height, rgba.size());
    impl_->screen.Update(texture, width, height, rgba);
}

void GlRenderDevice::DestroyTexture(TextureHandle texture) {
    impl_->screen.Destroy(texture);
}

}  // namespace sixages
