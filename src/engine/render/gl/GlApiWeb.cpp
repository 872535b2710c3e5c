// The browser draws with WebGL2, an OpenGL ES 3.0 context: its shaders say "300 es" and must name a default
// float precision; high precision keeps the fog and the light as smooth as on the desktop.
//
// The page tells the safe area through CSS only (env(safe-area-inset-*), given the viewport-fit=cover the
// page asks for): a hidden probe padded by those insets is read in CSS pixels and turned into the canvas's
// drawable pixels. Reading styles costs a layout, so it happens when the drawable's size changes (a turn of
// the phone), not every frame.
#include <SDL2/SDL.h>
#include <emscripten/em_js.h>

#include <cmath>

#include "engine/render/gl/GlApi.h"

// clang-format off
EM_JS(void, sixages_safe_area, (float* out), {
  let probe = document.getElementById("sixages-safe-area");
  if (!probe) {
    probe = document.createElement("div");
    probe.id = "sixages-safe-area";
    probe.style.cssText = "position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;padding:" +
      "env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
    document.body.appendChild(probe);
  }
  const style = getComputedStyle(probe);
  const canvas = document.getElementById("canvas");
  const box = canvas ? canvas.getBoundingClientRect() : null;
  const sx = box && box.width > 0 ? canvas.width / box.width : 1;
  const sy = box && box.height > 0 ? canvas.height / box.height : 1;
  const at = out >> 2;
  HEAPF32[at] = parseFloat(style.paddingLeft) * sx;
  HEAPF32[at + 1] = parseFloat(style.paddingTop) * sy;
  HEAPF32[at + 2] = parseFloat(style.paddingRight) * sx;
  HEAPF32[at + 3] = parseFloat(style.paddingBottom) * sy;
});
// clang-format on

namespace sixages::gl {
namespace {

// An edge as read from the page: a number of pixels, or none.
float Edge(float pixels) {
    return std::isfinite(pixels) && pixels > 0.0f ? pixels : 0.0f;
}

}  // namespace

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

EdgeInsets SafeAreaInsets(ScreenSize drawable) {
    static ScreenSize readFor{-1, -1};
    static EdgeInsets insets;
    if (drawable != readFor) {
        float edges[4] = {};
        sixages_safe_area(edges);
        insets = {Edge(edges[0]), Edge(edges[1]), Edge(edges[2]), Edge(edges[3])};
        readFor = drawable;
    }
    return insets;
}

}  // namespace sixages::gl
