// The finished frame lives in an image of our own rather than in the window's back buffer, whose contents
// are undefined after a swap: so a screenshot can be taken at any time between frames. Both colour images
// are textures so that the next pass samples them on the GPU side; a blit would make the software
// rasteriser wait for the frame and copy it on the CPU.
#include "engine/render/gl/Targets.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sixages::gl {

namespace {

void CheckComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("The GL driver cannot draw into the ") + what + " image");
    }
}

Texture MakeColorImage(ScreenSize size) {
    Texture image = Texture::Make();
    glBindTexture(GL_TEXTURE_2D, image.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return image;
}

}  // namespace

void Targets::Resize(ScreenSize drawable) {
    // A minimised window reports 0 x 0, which no framebuffer accepts.
    const ScreenSize size{std::max(drawable.width, 1), std::max(drawable.height, 1)};
    if (size == size_ && scene_.Get() != 0) {
        return;
    }
    size_ = size;
    sceneColor_ = MakeColorImage(size);
    sceneDepth_ = Renderbuffer::Make();
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    scene_ = Framebuffer::Make();
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_.Get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_.Get());
    CheckComplete("3D");
    frameColor_ = MakeColorImage(size);
    frame_ = Framebuffer::Make();
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_.Get(), 0);
    CheckComplete("frame");
}

void Targets::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.Get());
    glViewport(0, 0, size_.width, size_.height);
}

void Targets::BindFrame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.Get());
    glViewport(0, 0, size_.width, size_.height);
}

void Targets::BindWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.width, size_.height);
}

Image Targets::ReadFrame() const {
    if (frame_.Get() == 0) {
        throw std::runtime_error("No frame has been drawn yet, so there are no pixels to read");
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.width) * size_.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return Image(size_.width, size_.height, std::move(pixels));
}

}  // namespace sixages::gl
