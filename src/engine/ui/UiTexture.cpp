/*
 * Gives each texture a process-wide id and counts its edits, so a renderer can recognise it and
 * tell when its copy is stale.
 */
#include "engine/ui/UiTexture.h"

#include "engine/render/TexturePixels.h"

namespace sixages {
namespace {

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

UiTexture::UiTexture(int width, int height, std::vector<std::uint8_t> rgba)
    : id_(NextId()), width_(width), height_(height), rgba_(std::move(rgba)) {
    // Measures rgba_, because the parameter has already been moved from.
    CheckTexturePixels(width, height, rgba_.size());
}

std::span<std::uint8_t> UiTexture::Edit() {
    ++version_;
    return rgba_;
}

}  // namespace sixages
