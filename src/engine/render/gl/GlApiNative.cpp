// The desktop draws with an OpenGL 3.3 core context whose functions epoxy resolves.
#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/gl/GlApi.h"

namespace sixages::gl {

const char* ShaderHeader() {
    // The line break matters: Compile joins this string directly to the shader source, and the
    // version line must stand alone ahead of it.
    return "#version 330 core\n";
}

void RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
}

void CheckContext() {
    const int version = epoxy_gl_version();
    // epoxy packs the version as major times ten plus minor: a 3.1 driver gives 31, fails here and
    // is reported as "3.1".
    if (version < 33) {
        throw std::runtime_error("OpenGL 3.3 is needed but the driver gives " + std::to_string(version / 10) +
                                 "." + std::to_string(version % 10));
    }
}

const char* ContextName() {
    return "OpenGL 3.3 core";
}

EdgeInsets SafeAreaInsets(ScreenSize) {
    return {};
}

}  // namespace sixages::gl
