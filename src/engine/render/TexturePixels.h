#pragma once
/// TexturePixels: the size check that every RGBA pixel buffer (textures, read-back images) passes.

#include <cstddef>

namespace sixages {

/// std::invalid_argument unless width and height are positive and `byteCount` is width * height * 4.
void CheckTexturePixels(int width, int height, std::size_t byteCount);

}  // namespace sixages
