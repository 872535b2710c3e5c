// SDL's video subsystem is started and stopped with the window, so audio or input may use other SDL
// subsystems on their own. Each failure becomes one std::runtime_error that says which step failed and what
// SDL answered; the members already made release themselves.
#include "engine/render/gl/Window.h"

#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/gl/GlApi.h"

namespace sixages::gl {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    RequestContextAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth lives in the device's own render target; the window only receives the finished image.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : Uint32{0});
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window == nullptr) {
        Fail("Cannot open a " + std::to_string(options.width) + "x" + std::to_string(options.height) +
             " window");
    }
    return window;
}

void* CreateContext(SDL_Window* window) {
    void* context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Fail(std::string("Cannot create an ") + ContextName() + " context");
    }
    return context;
}

}  // namespace

Window::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot start SDL video (no display? SDL_VIDEODRIVER=offscreen renders without one)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::WindowCloser::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::ContextCloser::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window(const WindowOptions& options)
    : window_(OpenWindow(options)), context_(CreateContext(window_.get())) {
    CheckContext();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

ScreenSize Window::DrawableSize() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

float Window::DpiScale() const {
    int points = 0;
    int unusedHeight = 0;
    SDL_GetWindowSize(window_.get(), &points, &unusedHeight);
    const ScreenSize pixels = DrawableSize();
    return points > 0 && pixels.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points)
                                          : 1.0f;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace sixages::gl
