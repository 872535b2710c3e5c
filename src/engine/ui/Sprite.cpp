// The round shapes share one kind of texture: coverage of a disc, anti-aliased over one texel at its edge.
// A rounded rectangle is the circle drawn in nine slices, its quarters becoming the corners. PNG files are
// decoded by stb_image, whose functions are kept private to this file so no other module's copy clashes.
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/ui/UiTexture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace sixages {
namespace {

// Turns a shape or an asset path into a Sprite that shares its texture with every other sprite of
// the same source. FromShape draws both round textures on its first call and reuses them; Load
// looks the path up in a process-wide map and decodes the file only on a miss.
constexpr int kShapeSize = 128;
// Hole radius as a fraction of the disc's: 0.8 of 64 texels is 51.2, leaving a band 12.8 texels
// wide.
constexpr float kRingHole = 0.8f;

float DiscCoverage(float distance, float radius) {
    // For radius 64, a distance of 63.5 gives 1, 64 gives 0.5 and 64.5 gives 0.
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

std::shared_ptr<const UiTexture> MakeRound(float holeFraction) {
    // All bytes start at 255, so the texels are white and only alpha is written below.
    std::vector<std::uint8_t> rgba(kShapeSize * kShapeSize * 4, 255);
    const float radius = kShapeSize * 0.5f;
    for (int y = 0; y < kShapeSize; ++y) {
        for (int x = 0; x < kShapeSize; ++x) {
            // Adding 0.5 measures from the texel's centre, which keeps the disc symmetric about
            // the middle of an even-sized texture.
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            float coverage = DiscCoverage(distance, radius);
            if (holeFraction > 0.0f) {
                coverage *= 1.0f - DiscCoverage(distance, radius * holeFraction);
            }
            rgba[(y * kShapeSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return std::make_shared<UiTexture>(kShapeSize, kShapeSize, std::move(rgba));
}

struct SpriteFiles {
    std::filesystem::path root = "assets";
    // Keyed by the path as passed, so two spellings of one file are read and stored separately.
    std::map<std::string, std::shared_ptr<const UiTexture>, std::less<>> loaded;
};

SpriteFiles& Files() {
    static SpriteFiles files;
    return files;
}

std::shared_ptr<const UiTexture> ReadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the buffer's size does not depend on
    // `channels`.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        const bool exists = std::filesystem::exists(file);
        throw std::runtime_error((exists ? "Cannot read the PNG sprite " : "Sprite file not found: ") +
                                 file.string());
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return std::make_shared<UiTexture>(width, height, std::move(rgba));
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const UiTexture> texture, bool sliced)
    : texture_(std::move(texture)), sliced_(sliced) {}

Sprite Sprite::FromShape(SpriteShape shape) {
    static const auto circle = MakeRound(0.0f);
    static const auto ring = MakeRound(kRingHole);
    switch (shape) {
        case SpriteShape::RoundedRectangle:
            return Sprite(circle, true);
        case SpriteShape::Circle:
            return Sprite(circle, false);
        case SpriteShape::Ring:
            return Sprite(ring, false);
        case SpriteShape::Rectangle:
            break;
    }
    return Sprite();
}

Sprite Sprite::Load(const std::string& assetPath) {
    SpriteFiles& files = Files();
    auto it = files.loaded.find(assetPath);
    if (it == files.loaded.end()) {
        // ReadPng throws before anything is inserted, so a failed path is tried again on the next
        // call.
        it = files.loaded.emplace(assetPath, ReadPng(files.root / assetPath)).first;
    }
    return Sprite(it->second, false);
}

void Sprite::SetAssetsRoot(std::filesystem::path root) {
    // Replacing the whole struct empties the map together with the root; sprites already handed
    // out keep their textures alive through their shared pointers.
    Files() = SpriteFiles{std::move(root), {}};
}

}  // namespace sixages
