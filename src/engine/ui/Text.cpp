// Layout runs in the pixels of the glyphs as rasterised (font size times the canvas scale factor) and is
// turned back into local units by one factor, so measuring and drawing agree exactly. Lines are views into
// the decoded text; wrapping measures each candidate line afresh, which is fine for the short texts of a
// game's screens.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTexture.h"
#include "engine/ui/Utf8.h"

namespace sixages {
namespace {

// Turns decoded text into lines and widths for one font at one raster size; the preferred sizes
// and Populate share it, so a text is measured by the same rules it is drawn by. Widths going in
// and coming out are raster pixels, which callers convert with the unit from RasterNow. It holds
// only a reference to the font, and the lines it returns are views, so both the font and the
// decoded string must outlive their use.
class Typesetter {
public:
    Typesetter(Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

    // Sums the same kerning and advances by which Populate moves its pen, so an aligned line ends
    // where this width says. Kerning starts afresh on each line.
    float Measure(std::u32string_view line) const {
        float width = 0.0f;
        char32_t previous = 0;
        for (const char32_t c : line) {
            width += Step(previous, c);
            previous = c;
        }
        return width;
    }

    // Pen movement for `c` after `previous` (0 at the start of a line).
    float Step(char32_t previous, char32_t c) const {
        return Kern(previous, c) + font_.GetGlyph(c, pixelSize_).advance;
    }

    // The 0 that stands for no previous character keeps the font from being asked for a pair at a
    // line's start.
    float Kern(char32_t previous, char32_t c) const {
        return previous != 0 ? font_.Kerning(previous, c, pixelSize_) : 0.0f;
    }

    // Greedy: a line is cut at its latest space once a following character makes it too wide, and
    // that space is dropped. With room for six equal characters, "one two six" becomes "one",
    // "two", "six", as "one two" needs seven.
    void Wrap(std::u32string_view paragraph, float maxWidth, std::vector<std::u32string_view>& lines) const {
        std::size_t start = 0;
        std::size_t lastSpace = std::u32string_view::npos;
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            if (paragraph[i] == U' ') {
                lastSpace = i;
                continue;
            }
            // A space before `start` belongs to a line already cut. Without this test a word wider
            // than the line would be cut there again, and the length below would wrap round.
            const bool breakable = lastSpace != std::u32string_view::npos && lastSpace >= start;
            if (breakable && Measure(paragraph.substr(start, i + 1 - start)) > maxWidth) {
                lines.push_back(paragraph.substr(start, lastSpace - start));
                start = lastSpace + 1;
            }
        }
        // Runs for an empty paragraph too, so each paragraph yields at least one line.
        lines.push_back(paragraph.substr(start));
    }

    // Each '\n' ends a paragraph, so "a\n" gives two lines, the second empty, and an empty text
    // gives one. An infinite `maxWidth` leaves the explicit breaks as the only ones.
    std::vector<std::u32string_view> Lines(std::u32string_view text, float maxWidth) const {
        std::vector<std::u32string_view> lines;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find(U'\n', start);
            Wrap(text.substr(start, end == std::u32string_view::npos ? end : end - start), maxWidth, lines);
            if (end == std::u32string_view::npos) {
                return lines;
            }
            start = end + 1;
        }
    }

private:
    Font& font_;
    int pixelSize_;
};

// Height of `lines` lines, from the first one's ascent to the last one's descent. [Units: raster pixels]
float BlockHeight(const FontMetrics& metrics, std::size_t lines) {
    return static_cast<float>(lines - 1) * metrics.lineHeight + metrics.ascent - metrics.descent;
}

// Fractions of the rectangle's free space left of and below the block: 0, 0.5 or 1.
float HorizontalShare(TextAnchor anchor) {
    // Relies on TextAnchor listing left, center, right within each row: LowerCenter is 7, 7 % 3 =
    // 1, share 0.5.
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

// Rows run from upper to lower while y grows upwards, hence the inversion: UpperLeft gives 1,
// MiddleRight (5 / 3 = 1) gives 0.5, LowerLeft gives 0.
float VerticalShare(TextAnchor anchor) {
    return static_cast<float>(2 - static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace

std::shared_ptr<Font> Text::GetFont() const {
    // The default is kept in the mutable member, which AddGlyph reads directly; setting a null
    // font brings the default back.
    if (font_ == nullptr) {
        font_ = Font::Default();
    }
    return font_;
}

Text::Raster Text::RasterNow() const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // Rounding would reach 0 at a tiny scale, and the unit below divides by this. Font size 24 at
    // scale 1.3 gives 31 pixels and a unit of 24 / 31, so the rounded glyphs still measure as size
    // 24 in local units.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    return {GetFont(), pixelSize, static_cast<float>(fontSize_) / static_cast<float>(pixelSize)};
}

float Text::PreferredWidth() const {
    if (text_.empty() || fontSize_ <= 0) {
        return 0.0f;
    }
    const auto [font, pixelSize, unit] = RasterNow();
    const Typesetter typesetter(*font, pixelSize);
    const std::u32string codepoints = DecodeUtf8(text_);
    float widest = 0.0f;
    for (const auto line : typesetter.Lines(codepoints, std::numeric_limits<float>::infinity())) {
        widest = std::max(widest, typesetter.Measure(line));
    }
    return widest * unit;
}

float Text::PreferredHeight() const {
    if (text_.empty() || fontSize_ <= 0) {
        return 0.0f;
    }
    const auto [font, pixelSize, unit] = RasterNow();
    const Typesetter typesetter(*font, pixelSize);
    const std::u32string codepoints = DecodeUtf8(text_);
    // The rectangle is local and the typesetter counts raster pixels: a width of 240 at a unit of
    // 24 / 31 allows 310 pixels.
    const float maxWidth =
        wrap_ ? GetRectTransform().GetRect().width / unit : std::numeric_limits<float>::infinity();
    return BlockHeight(font->Metrics(pixelSize), typesetter.Lines(codepoints, maxWidth).size()) * unit;
}

void Text::Populate(UiMesh& mesh, float alpha) const {
    if (text_.empty() || fontSize_ <= 0) {
        return;
    }
    const auto [font, pixelSize, unit] = RasterNow();
    const Rect rect = GetRectTransform().GetRect();
    const FontMetrics metrics = font->Metrics(pixelSize);
    const Typesetter typesetter(*font, pixelSize);
    const std::u32string codepoints = DecodeUtf8(text_);
    const float maxWidth = wrap_ ? rect.width / unit : std::numeric_limits<float>::infinity();
    const auto lines = typesetter.Lines(codepoints, maxWidth);

    const float blockHeight = BlockHeight(metrics, lines.size()) * unit;
    // A block taller than the rectangle makes the free space negative: height 30 and block 40 with
    // an upper anchor put the bottom at -10, so the top edge stays aligned and the excess runs out
    // below.
    const float blockBottom = rect.y + (rect.height - blockHeight) * VerticalShare(alignment_);
    float baseline = blockBottom + blockHeight - metrics.ascent * unit;
    const Color color = VertexColor(alpha);
    for (const auto line : lines) {
        const float width = typesetter.Measure(line) * unit;
        float pen = rect.x + (rect.width - width) * HorizontalShare(alignment_);
        char32_t previous = 0;
        for (const char32_t c : line) {
            // Kerning shifts the glyph itself, so it is added before drawing; the advance only
            // moves the next one.
            pen += typesetter.Kern(previous, c) * unit;
            const Glyph glyph = font->GetGlyph(c, pixelSize);
            AddGlyph(mesh, glyph, {pen, baseline}, unit, color);
            pen += glyph.advance * unit;
            previous = c;
        }
        baseline -= metrics.lineHeight * unit;
    }
}

void Text::AddGlyph(UiMesh& mesh, const Glyph& glyph, Vector2 pen, float unit, Color color) const {
    // A glyph without width, such as a space, needs no quad; Populate still advances the pen past
    // it.
    if (glyph.right <= glyph.left) {
        return;
    }
    const UiTexture& atlas = font_->Atlas();
    // Serves both axes, so the atlas must be square.
    const float texel = 1.0f / static_cast<float>(atlas.Width());
    const float u0 = glyph.atlasX * texel;
    const float u1 = (glyph.atlasX + glyph.right - glyph.left) * texel;
    // Atlas rows run downwards from the glyph's top while y runs upwards, so v0 goes with the
    // upper corners and v1 with the lower ones.
    const float v0 = glyph.atlasY * texel;
    const float v1 = (glyph.atlasY + glyph.top - glyph.bottom) * texel;
    const float x0 = pen.x + glyph.left * unit;
    const float x1 = pen.x + glyph.right * unit;
    const float y0 = pen.y + glyph.bottom * unit;
    const float y1 = pen.y + glyph.top * unit;
    mesh.AddQuad(&atlas, {Vertex({x0, y0}, {u0, v1}, color), Vertex({x0, y1}, {u0, v0}, color),
                          Vertex({x1, y1}, {u1, v0}, color), Vertex({x1, y0}, {u1, v1}, color)});
}

}  // namespace sixages
