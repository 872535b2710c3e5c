#pragma once
/// gl::Targets: the two offscreen images a frame is drawn into: the 3D scene (colour texture and depth) and
/// the finished frame after post-processing, which is copied to the window and read back for screenshots.
/// Internal to the GL device.

#include "engine/render/DeviceTypes.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Handle.h"

namespace sixages::gl {

/// Both images at the drawable size, remade when the size changes.
class Targets {
public:
    /// Remakes the images when `drawable` (at least 1 x 1) differs from their size. [Units: pixels]
    void Resize(ScreenSize drawable);
    /// Draws into the 3D image from now on.
    void BindScene() const;
    /// Draws into the finished frame from now on.
    void BindFrame() const;
    /// Draws into the window's own framebuffer from now on.
    void BindWindow() const;
    /// The 3D image's colour, for post-processing to sample.
    GLuint SceneColor() const { return sceneColor_.Get(); }
    /// The finished frame's colour, for the copy to the window.
    GLuint FrameColor() const { return frameColor_.Get(); }
    /// The finished frame's pixels, bottom row first.
    Image ReadFrame() const;
    /// Current size. [Units: pixels]
    ScreenSize Size() const { return size_; }

private:
    ScreenSize size_;
    Framebuffer scene_;
    Texture sceneColor_;
    Renderbuffer sceneDepth_;
    Framebuffer frame_;
    Texture frameColor_;
};

}  // namespace sixages::gl
