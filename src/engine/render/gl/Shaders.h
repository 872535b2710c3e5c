#pragma once
/// gl::Shaders: the GLSL sources of the GL device's programs, in the subset GLSL 3.30 and GLSL ES 3.00 share;
/// gl::Program puts the platform's version line before them. Internal to the GL device.

namespace sixages::gl {

/// Instanced meshes: light from the one directional light and the ambient light, and exponential fog.
extern const char* const kMeshVertexShader;
/// Instanced meshes: the lit colour blended into the fog colour.
extern const char* const kMeshFragmentShader;
/// After the mesh vertex shader drawing unlit: the instance colour and alpha as they are, the silhouettes
/// of surfaces hidden behind others.
extern const char* const kSilhouetteFragmentShader;
/// Instanced soft discs (particles, blob shadows) spanned by two world-space half-axes, faded by the fog.
extern const char* const kSpriteVertexShader;
/// Soft discs: opacity falling to 0 at the rim.
extern const char* const kSpriteFragmentShader;
/// One triangle covering the screen, for the post-processing pass.
extern const char* const kFullScreenVertexShader;
/// Post-processing: exposure, tint, saturation, contrast and vignette.
extern const char* const kPostFragmentShader;
/// Copies an image pixel for pixel (the finished frame to the window).
extern const char* const kCopyFragmentShader;
/// Screen-space quads in pixels, origin at the bottom-left.
extern const char* const kScreenVertexShader;
/// Screen-space quads: texture sample times vertex colour.
extern const char* const kScreenFragmentShader;

}  // namespace sixages::gl
