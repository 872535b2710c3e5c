#pragma once
/// gl::GlApi: the OpenGL API of this platform and what differs in it and in the window it draws into:
/// OpenGL 3.3 core through epoxy on the desktop, OpenGL ES 3.0 (WebGL2) in the browser. Internal to the GL
/// device.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include "engine/render/DeviceTypes.h"

namespace sixages::gl {

/// The lines every shader source starts with: the GLSL version and, where the language needs them, the
/// default precisions. The sources themselves are the shared GLSL 3.30 / ES 3.00 subset.
const char* ShaderHeader();
/// Asks SDL, before the window opens, for the context this platform draws with.
void RequestContextAttributes();
/// Checks the current context; std::runtime_error naming what is missing.
void CheckContext();
/// The context's name in messages ("OpenGL 3.3 core").
const char* ContextName();
/// The edges of a `drawable`-sized window that a notch or rounded corners hide, as the platform reports
/// them (a phone's browser does; SDL 2 on the desktop does not, so none there). [Units: drawable pixels]
EdgeInsets SafeAreaInsets(ScreenSize drawable);

}  // namespace sixages::gl
