/*
 * Rejects pixel buffers whose byte count does not fit their dimensions at four bytes a pixel.
 */
#include "engine/render/TexturePixels.h"

#include <stdexcept>

namespace sixages {

void CheckTexturePixels(int width, int height, std::size_t byteCount) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Pixel data needs a positive width and height");
    }
    // Each factor is widened before multiplying, since 30000 * 30000 * 4 = 3,600,000,000 overflows
    // a 32-bit int. The check above has already ruled out negatives, which would wrap to huge
    // sizes.
    if (byteCount != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("Pixel data must hold width * height * 4 bytes");
    }
}

}  // namespace sixages
