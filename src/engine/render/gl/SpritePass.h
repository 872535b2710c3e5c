#pragma once
/// gl::SpritePass: instanced soft discs (particles and blob shadows) blended over the opaque scene. Internal
/// to the GL device.

#include <span>

#include "engine/render/DeviceTypes.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Program.h"

namespace sixages::gl {

/// One unit quad drawn once per sprite, its corners placed by the sprite's centre and half-axes.
class SpritePass {
public:
    SpritePass();

    /// Draws `sprites` in order with the fog of `pass`, depth-tested, writing no depth.
    void Draw(const CameraPass& pass, std::span<const SpriteInstance> sprites);

private:
    Program program_;
    VertexArray vertexArray_;
    Buffer corners_;
    Buffer instances_;
    GLint viewProjection_;
    GLint cameraPosition_;
    GLint fogDensity_;
};

}  // namespace sixages::gl
