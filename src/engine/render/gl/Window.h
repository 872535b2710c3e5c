#pragma once
/// gl::Window: the SDL window with its OpenGL 3.3 core context. Internal to the GL device.

#include <memory>

#include "engine/render/DeviceTypes.h"
#include "engine/render/WindowOptions.h"

struct SDL_Window;

namespace sixages::gl {

/// Opens the window and makes its context current; std::runtime_error naming what failed (video, window,
/// context, GL version) with SDL's reason. Closes both and SDL's video when it goes.
class Window {
public:
    explicit Window(const WindowOptions& options);

    /// Size of the drawable area. [Units: pixels]
    ScreenSize DrawableSize() const;
    /// Drawable pixels per window point.
    float DpiScale() const;
    /// Shows the default framebuffer.
    void Swap();

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct WindowCloser {
        void operator()(SDL_Window* window) const;
    };
    struct ContextCloser {
        void operator()(void* context) const;
    };

    // Declared in the order they are made, so a failure part-way releases what exists.
    Video video_;
    std::unique_ptr<SDL_Window, WindowCloser> window_;
    std::unique_ptr<void, ContextCloser> context_;
};

}  // namespace sixages::gl
