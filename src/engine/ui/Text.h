#pragma once
/// Text: the UI's text element: UTF-8 text in a TrueType font, sized, coloured and aligned in its
/// RectTransform, wrapped at word boundaries.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace sixages {

class Font;
struct Glyph;

/// Where a text's block of lines sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Lines break at '\n' and, with wrapping on, before a word that would cross the rectangle's right edge
/// (a word longer than the width stays whole); lines that do not fit the height still draw. Glyphs are
/// rasterised at the size they take on the screen (font size times the canvas scale factor).
class Text final : public Graphic {
public:
    /// The text, UTF-8; malformed bytes draw as U+FFFD.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Em size. [Units: local (canvas units)] [Limit: > 0]
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    /// Placement of the lines in the rectangle; UpperLeft for a new text.
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    /// Whether long lines wrap at the rectangle's width; true for a new text.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    /// The font; Font::Default() (read when first needed) unless set.
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

    /// The width of its widest line, unwrapped, as drawn at its canvas's current scale: more than the
    /// rectangle's width means it runs out of it. [Units: local (canvas units)]
    float PreferredWidth() const;
    /// The height of its lines as they wrap in the rectangle (when wrapping is on), drawn at its canvas's
    /// current scale: more than the rectangle's height means they run out of it. [Units: local]
    float PreferredHeight() const;

    void Populate(UiMesh& mesh, float alpha) const override;

private:
    // The font, the size its glyphs are rasterised at and the local units per raster pixel, at the
    // canvas's current scale.
    struct Raster {
        std::shared_ptr<Font> font;
        int pixelSize;
        float unit;
    };
    Raster RasterNow() const;

    void AddGlyph(UiMesh& mesh, const Glyph& glyph, Vector2 pen, float unit, Color color) const;

    std::string text_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    mutable std::shared_ptr<Font> font_;
};

}  // namespace sixages
