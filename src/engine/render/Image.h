#pragma once
/// Image: RGBA pixels read back from a render device, and PNG files written from them (screenshots).

#include <cstdint>
#include <string>
#include <vector>

namespace sixages {

/// One pixel, 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Exact equality.
    friend constexpr bool operator==(Color32, Color32) = default;
};

/// Width x height RGBA pixels, rows stored bottom row first as the screen's Y-up pixel positions count.
class Image {
public:
    /// Takes `rgba` (width * height * 4 bytes, bottom row first); std::invalid_argument when the size
    /// differs.
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    /// Width. [Units: pixels]
    int Width() const { return width_; }
    /// Height. [Units: pixels]
    int Height() const { return height_; }
    /// The pixel at `x`, `y` with the origin at the bottom-left; std::out_of_range outside the image.
    Color32 Pixel(int x, int y) const;
    /// All bytes, bottom row first.
    const std::vector<std::uint8_t>& Data() const { return rgba_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

/// Writes `image` to `path` as a PNG, top row first as viewers show it; std::runtime_error naming the path
/// when the file cannot be written.
void SavePng(const Image& image, const std::string& path);

}  // namespace sixages
