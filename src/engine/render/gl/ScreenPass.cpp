// Quads share one index buffer (0 1 2, 0 2 3 per quad) grown to the largest batch seen, so the UI hands over
// four vertices per quad and nothing else. Colour blends normally while destination alpha is kept, so the
// frame stays opaque for screenshots.
#include "engine/render/gl/ScreenPass.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/render/gl/Shaders.h"

namespace sixages::gl {

namespace {

constexpr GLuint kPosition = 0;
constexpr GLuint kUv = 1;
constexpr GLuint kColor = 2;

static_assert(sizeof(ScreenVertex) == 8 * sizeof(float), "ScreenVertex must be 8 tightly packed floats");

// Respecifies the whole image, so an existing texture can change size under the same GL name. The
// texture stays bound afterwards, which MakeFilled relies on when it sets the parameters.
void Fill(GLuint texture, int width, int height, const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

Texture MakeFilled(int width, int height, const void* rgba) {
    Texture texture = Texture::Make();
    Fill(texture.Get(), width, height, rgba);
    // Only level 0 is ever uploaded, and GL's default minifying filter expects mipmaps; without
    // this line the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

ScreenPass::ScreenPass()
    : program_(kScreenVertexShader, kScreenFragmentShader),
      vertexArray_(VertexArray::Make()),
      vertices_(Buffer::Make()),
      indices_(Buffer::Make()),
      screenSize_(program_.Uniform("uScreenSize")) {
    constexpr std::uint8_t kWhite[] = {255, 255, 255, 255};
    // White times the vertex colour is the vertex colour, so this pixel lets untextured quads go
    // through the same shader.
    white_ = MakeFilled(1, 1, kWhite);
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    constexpr int stride = sizeof(ScreenVertex);
    FloatAttribute(kPosition, 2, stride, offsetof(ScreenVertex, position), false);
    FloatAttribute(kUv, 2, stride, offsetof(ScreenVertex, uv), false);
    FloatAttribute(kColor, 4, stride, offsetof(ScreenVertex, color), false);
    // The vertex array records the index buffer binding, so this must come before the array is
    // unbound. EnsureQuadIndices and Draw then reach the buffer just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Get());
    glBindVertexArray(0);
    program_.Use();
    // Set once, because Draw binds its texture to unit 0. Use has to precede it, since uniforms go
    // to the current program.
    SetUniform(program_.Uniform("uTexture"), 0);
}

TextureHandle ScreenPass::Create(int width, int height, std::span<const std::uint8_t> rgba) {
    // Ids count up from 1, which leaves 0 free to mean the white pixel.
    const std::uint32_t id = nextTexture_++;
    textures_.emplace(id, MakeFilled(width, height, rgba.data()));
    return {id};
}

void ScreenPass::Update(TextureHandle texture, int width, int height, std::span<const std::uint8_t> rgba) {
    const auto found = textures_.find(texture.id);
    if (found == textures_.end()) {
        throw std::invalid_argument("Unknown texture");
    }
    Fill(found->second.Get(), width, height, rgba.data());
}

// An unknown or destroyed handle falls back to the white pixel, so Draw still shows plain coloured
// quads where Update would throw.
GLuint ScreenPass::TextureName(TextureHandle texture) const {
    const auto found = textures_.find(texture.id);
    return found == textures_.end() ? white_.Get() : found->second.Get();
}

void ScreenPass::EnsureQuadIndices(std::size_t quads) {
    if (quads <= indexedQuads_) {
        return;
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(quads * 6);
    for (std::uint32_t q = 0; q < quads; ++q) {
        // Quad 1 starts at vertex 4 and yields 4 5 6, 4 6 7. The pattern does not depend on the
        // vertices, so a smaller batch uses the front of a larger buffer.
        const std::uint32_t first = q * 4;
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBindVertexArray(vertexArray_.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    indexedQuads_ = quads;
}

void ScreenPass::Draw(ScreenSize screen, TextureHandle texture, std::span<const ScreenVertex> vertices,
                      const std::optional<ScreenRect>& clip) {
    // Whole quads only: 10 vertices give 2 quads, and the last 2 vertices are neither uploaded nor
    // drawn.
    const std::size_t quads = vertices.size() / 4;
    if (quads == 0) {
        return;
    }
    EnsureQuadIndices(quads);
    program_.Use();
    SetUniform(screenSize_, Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureName(texture));
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(ScreenVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Without depth testing or culling, later quads cover earlier ones and either winding is
    // visible.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // The scissor box counts pixels from the bottom-left, the same origin as the vertex
        // positions, so the clip needs no flip.
        glScissor(clip->x, clip->y, clip->width, clip->height);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    // Scissoring also limits glClear, so a clip left on would affect later passes. Turning it off
    // is harmless when there was no clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace sixages::gl
