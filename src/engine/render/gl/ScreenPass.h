#pragma once
/// gl::ScreenPass: the UI's screen-space quads and the textures they sample. Internal to the GL device.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/DeviceTypes.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Program.h"

namespace sixages::gl {

/// Owns the textures made for the UI (handle 0 is a white pixel) and draws quads of four vertices each.
class ScreenPass {
public:
    ScreenPass();

    /// A texture from `rgba`; sizes are checked by the caller.
    TextureHandle Create(int width, int height, std::span<const std::uint8_t> rgba);
    /// New size and pixels for `texture`; std::invalid_argument for an unknown one.
    void Update(TextureHandle texture, int width, int height, std::span<const std::uint8_t> rgba);
    /// Frees `texture`; nothing for an unknown one.
    void Destroy(TextureHandle texture) { textures_.erase(texture.id); }
    /// Draws the quads of `vertices` over the bound target of `screen` pixels, alpha-blended.
    void Draw(ScreenSize screen, TextureHandle texture, std::span<const ScreenVertex> vertices,
              const std::optional<ScreenRect>& clip);

private:
    GLuint TextureName(TextureHandle texture) const;
    void EnsureQuadIndices(std::size_t quads);

    Program program_;
    VertexArray vertexArray_;
    Buffer vertices_;
    Buffer indices_;
    std::size_t indexedQuads_ = 0;
    Texture white_;
    std::unordered_map<std::uint32_t, Texture> textures_;
    std::uint32_t nextTexture_ = 1;
    GLint screenSize_;
};

}  // namespace sixages::gl
