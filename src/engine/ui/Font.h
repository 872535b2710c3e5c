#pragma once
/// Font: a TrueType font whose glyphs are rasterised on demand into one atlas texture, at the pixel sizes
/// texts ask for; the default UI font is DejaVu Sans.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sixages {

class UiTexture;

/// One glyph at one pixel size. Boxes are relative to the pen on the baseline, Y up. [Units: pixels]
struct Glyph {
    /// How far the pen moves after it.
    float advance = 0.0f;
    /// Left, bottom, right and top of its bitmap; all zero for a glyph with no ink (a space).
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    /// Where its bitmap starts in the atlas (top-left texel). [Units: texels]
    int atlasX = 0;
    int atlasY = 0;
};

/// Vertical measures at one pixel size. [Units: pixels]
struct FontMetrics {
    /// Height above the baseline that the tallest glyphs reach.
    float ascent = 0.0f;
    /// Depth below the baseline, as a negative number.
    float descent = 0.0f;
    /// From one baseline to the next.
    float lineHeight = 0.0f;
};

/// Not copyable; shared by the texts that use it. The atlas (white, glyph coverage in alpha) starts over
/// when it is full. Main thread only.
class Font {
public:
    /// Reads the TrueType file at `path`; std::runtime_error naming the path when it cannot be read or is not
    /// a font.
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The default UI font, read once: DejaVu Sans as fontconfig finds it, else
    /// /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; std::runtime_error naming what was looked for when
    /// none is there.
    static std::shared_ptr<Font> Default();

    /// The file it was read from.
    const std::string& Path() const { return path_; }
    /// Measures at `pixelSize` (the em size). [Limit: > 0]
    FontMetrics Metrics(int pixelSize) const;
    /// The glyph of `codepoint` at `pixelSize`, rasterised into the atlas on first use.
    Glyph GetGlyph(char32_t codepoint, int pixelSize);
    /// Extra pen movement between `left` and `right`, usually zero or negative. [Units: pixels]
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    /// The atlas all glyphs are in.
    const UiTexture& Atlas() const { return *atlas_; }

private:
    struct Face;

    bool Place(int width, int height, int& x, int& y);
    void Restart();

    std::string path_;
    std::unique_ptr<Face> face_;
    std::unique_ptr<UiTexture> atlas_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace sixages
