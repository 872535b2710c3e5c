// The discs are alpha-blended without sorting: they are soft, small and mostly dark or pale, and sorting
// would cost more than the few wrong overlaps show. Destination alpha is kept at 1 so the frame stays opaque.
#include "engine/render/gl/SpritePass.h"

#include <cstddef>

#include "engine/render/gl/Shaders.h"

namespace sixages::gl {

namespace {

constexpr GLuint kCorner = 0;
constexpr GLuint kCenter = 1;
constexpr GLuint kAxisX = 2;
constexpr GLuint kAxisY = 3;
constexpr GLuint kColor = 4;

// Strip order: the second and third corners form the diagonal shared by both triangles.
constexpr float kCorners[] = {-1.0f, -1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 1.0f};

// Three vectors of 3 floats and a colour of 4 make 13; padding or an added field would break this
// count.
static_assert(sizeof(SpriteInstance) == 13 * sizeof(float),
              "SpriteInstance must be 13 tightly packed floats");

}  // namespace

SpritePass::SpritePass()
    : program_(kSpriteVertexShader, kSpriteFragmentShader),
      vertexArray_(VertexArray::Make()),
      corners_(Buffer::Make()),
      instances_(Buffer::Make()),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      fogDensity_(program_.Uniform("uFogDensity")) {
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, corners_.Get());
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    FloatAttribute(kCorner, 2, 2 * sizeof(float), 0, false);
    // Each attribute pointer keeps the array buffer bound when it is set, so the corners must be
    // set up before this binding and the instance fields after it.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    constexpr int stride = sizeof(SpriteInstance);
    FloatAttribute(kCenter, 3, stride, offsetof(SpriteInstance, center), true);
    FloatAttribute(kAxisX, 3, stride, offsetof(SpriteInstance, axisX), true);
    FloatAttribute(kAxisY, 3, stride, offsetof(SpriteInstance, axisY), true);
    FloatAttribute(kColor, 4, stride, offsetof(SpriteInstance, color), true);
    glBindVertexArray(0);
}

void SpritePass::Draw(const CameraPass& pass, std::span<const SpriteInstance> sprites) {
    if (sprites.empty()) {
        return;
    }
    program_.Use();
    SetUniform(viewProjection_, pass.viewProjection);
    SetUniform(cameraPosition_, pass.position);
    SetUniform(fogDensity_, pass.lighting.fogDensity);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    // Replaces the storage but keeps the buffer's name, so the pointers recorded in the
    // constructor stay valid whatever the sprite count.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size_bytes()), sprites.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    // Discs are still hidden by nearer geometry, but one disc must not hide another drawn after
    // it, as its soft edge would cut a visible hole.
    glDepthMask(GL_FALSE);
    // A sprite's two axes may give either winding, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_.Get());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
    glBindVertexArray(0);
    // The mask also governs depth clears, so leaving it off would keep the next clear from
    // resetting the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace sixages::gl
