// The PNG encoder is stb_image_write; its implementation is compiled here and nowhere else. PNG rows go top
// first while our images keep OpenGL's bottom-first order, so SavePng hands stb the rows reversed. stb
// encodes into memory and the file is written by our own file code: stb's own writer does not check its
// writes, so a full disk would pass for a saved screenshot.
#include "engine/render/Image.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/json/Files.h"
#include "engine/render/TexturePixels.h"

namespace sixages {

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    CheckTexturePixels(width, height, rgba_.size());
}

Color32 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Pixel position outside the image");
    }
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void SavePng(const Image& image, const std::string& path) {
    const std::size_t stride = static_cast<std::size_t>(image.Width()) * 4;
    std::vector<std::uint8_t> topFirst(image.Data().size());
    for (int row = 0; row < image.Height(); ++row) {
        const auto source = image.Data().begin() + static_cast<std::ptrdiff_t>(row * stride);
        std::copy(source, source + static_cast<std::ptrdiff_t>(stride),
                  topFirst.begin() + static_cast<std::ptrdiff_t>((image.Height() - 1 - row) * stride));
    }
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, image.Width(), image.Height(), 4, topFirst.data(),
                               static_cast<int>(stride)) == 0) {
        throw std::runtime_error("Cannot encode the PNG file " + path);
    }
    try {
        WriteTextFile(path, png);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot write the PNG file " + path + ": " + error.what());
    }
}

}  // namespace sixages
