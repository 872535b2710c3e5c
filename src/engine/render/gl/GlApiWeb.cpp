// The browser draws with WebGL2, an OpenGL ES 3.0 context: its shaders say "300 es" and must name a default
// float precision; high precision keeps the fog and the light as smooth as on the desktop.
#include <SDL2/SDL.h>

#include "engine/render/gl/GlApi.h"

namespace sixages::gl {

const char* ShaderHeader() {
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
}

void RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}

void CheckContext() {
    // SDL only hands out the WebGL2 context asked for; a browser without it failed the context's creation.
}

const char* ContextName() {
    return "WebGL2 (OpenGL ES 3.0)";
}

}  // namespace sixages::gl
