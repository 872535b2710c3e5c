// Glyphs are rasterised by stb_truetype (kept private to this file) at the exact pixel size a text draws
// at, so they land on the screen one texel per pixel. They are packed on shelves into one 1024 x 1024
// atlas with a texel of space around each; when it is full it is wiped and filled again from the glyphs
// asked for next, which only the texts drawn in that one frame can notice.
#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/ui/FontLocator.h"
#include "engine/ui/UiTexture.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace sixages {
namespace {

constexpr int kAtlasSize = 1024;
// Added on both sides, so a 10 x 12 glyph takes up 12 x 14 texels.
constexpr int kPadding = 1;

// White everywhere with zero alpha: the loop clears bytes 3, 7, 11 and so on. GetGlyph then writes
// alpha alone, leaving the colour white.
std::vector<std::uint8_t> BlankAtlas() {
    std::vector<std::uint8_t> rgba(kAtlasSize * kAtlasSize * 4, 255);
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 0;
    }
    return rgba;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Cannot read the font file " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// `info` points into `bytes` once stbtt_InitFont has run, so the bytes must stay alive and unmoved
// as long as the face is used.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};

    float Scale(int pixelSize) const {
        return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    }
};

Font::Font(const std::string& path)
    : path_(path),
      face_(std::make_unique<Face>()),
      atlas_(std::make_unique<UiTexture>(kAtlasSize, kAtlasSize, BlankAtlas())) {
    face_->bytes = ReadFile(path);
    const int offset = stbtt_GetFontOffsetForIndex(face_->bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&face_->info, face_->bytes.data(), offset) == 0) {
        throw std::runtime_error("Not a TrueType font: " + path);
    }
}

// Defined here because the unique_ptr members need the complete types Face and UiTexture, which
// the header only declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    // A failed read leaves the static unset, so the next call looks again.
    static const std::shared_ptr<Font> chosen = std::make_shared<Font>(LocateDefaultFont(""));
    return chosen;
}

FontMetrics Font::Metrics(int pixelSize) const {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
    const float scale = face_->Scale(pixelSize);
    // `descent` is negative, so subtracting it adds to the line height: ascent 1900, descent -500
    // and gap 100 at scale 0.01 give 19, -5 and a line of 25 pixels.
    return {ascent * scale, descent * scale, (ascent - descent + lineGap) * scale};
}

// Results are cached by codepoint and size, so the same character at two sizes takes two places in
// the atlas. Inkless glyphs are cached too, but take no place.
Glyph Font::GetGlyph(char32_t codepoint, int pixelSize) {
    const auto key = std::make_pair(codepoint, pixelSize);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    const int cp = static_cast<int>(codepoint);
    const float scale = face_->Scale(pixelSize);
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, cp, &advance, &bearing);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetCodepointBitmapBox(&face_->info, cp, scale, scale, &x0, &y0, &x1, &y1);
    // stb's box has Y pointing down, so the vertical edges are negated and swapped: y0 = -12, y1 =
    // 3 becomes bottom -3, top 12.
    Glyph glyph{advance * scale, x0, -y1, x1, -y0, 0, 0};
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width > 0 && height > 0) {
        // The second Place cannot return false: on an empty atlas whatever passes its size check
        // fits. Glyphs handed out before the restart no longer match the atlas pixels.
        if (!Place(width, height, glyph.atlasX, glyph.atlasY)) {
            Restart();
            Place(width, height, glyph.atlasX, glyph.atlasY);
        }
        std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
        stbtt_MakeCodepointBitmap(&face_->info, coverage.data(), width, height, width, scale, scale, cp);
        const auto pixels = atlas_->Edit();
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // With the glyph at (5, 2), row 1 and column 3 give texel 3 * 1024 + 8 = 3080,
                // whose alpha is byte 12323.
                const std::size_t texel = (glyph.atlasY + row) * kAtlasSize + glyph.atlasX + column;
                pixels[texel * 4 + 3] = coverage[row * width + column];
            }
        }
    } else {
        glyph.left = glyph.bottom = glyph.right = glyph.top = 0;
    }
    return glyphs_.emplace(key, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    return stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right)) *
           face_->Scale(pixelSize);
}

// Fills the current shelf left to right, each shelf as tall as its tallest glyph. With shelfX_ at
// 1020 a 12-texel box opens a new shelf below. False means no height is left, and the caller must
// restart before placing again; x and y are then untouched.
bool Font::Place(int width, int height, int& x, int& y) {
    const int w = width + kPadding * 2;
    const int h = height + kPadding * 2;
    if (w > kAtlasSize || h > kAtlasSize) {
        throw std::runtime_error("A glyph of " + std::to_string(width) + " x " + std::to_string(height) +
                                 " pixels does not fit the font atlas of " + path_);
    }
    if (shelfX_ + w > kAtlasSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kAtlasSize) {
        return false;
    }
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// The cache has to go together with the pixels, or cached glyphs would point at wiped texels. The
// texture object itself is kept, so references from Atlas() stay valid.
void Font::Restart() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    const auto blank = BlankAtlas();
    std::ranges::copy(blank, atlas_->Edit().begin());
}

}  // namespace sixages
