#pragma once
/// UiTexture: RGBA pixels the UI draws with (sprite shapes, PNG sprites, font atlases), kept on the CPU and
/// uploaded to a render device by the UI renderer when first drawn and again after every change.

#include <cstdint>
#include <span>
#include <vector>

namespace sixages {

/// Not copyable: the renderer knows a texture by its id. Main thread only.
class UiTexture {
public:
    /// Takes `rgba` (width * height * 4 bytes, first row at v = 0); std::invalid_argument when the size does
    /// not match.
    UiTexture(int width, int height, std::vector<std::uint8_t> rgba);
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    /// Process-wide unique id. [Range: >= 1]
    std::uint64_t Id() const { return id_; }
    /// Width. [Units: pixels]
    int Width() const { return width_; }
    /// Height. [Units: pixels]
    int Height() const { return height_; }
    /// The bytes, row after row.
    std::span<const std::uint8_t> Pixels() const { return rgba_; }
    /// Counts the changes made through Edit, so a renderer knows when to upload again.
    int Version() const { return version_; }
    /// The bytes, for changing them in place; counts as a change.
    std::span<std::uint8_t> Edit();

private:
    std::uint64_t id_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    int version_ = 0;
};

}  // namespace sixages
