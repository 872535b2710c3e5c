/*
 * Checks the path from bytes to drawn text: decoding UTF-8, finding and loading a font, and laying
 * out labels on a canvas. Layout is judged by what is drawn, not by the label's fields: a label
 * fills a mesh, and the bounds and quad count of its vertices are compared with the rectangle it
 * was given. The expected sizes are loose limits around a 20 pixel font, so they tell one line
 * from several without fixing exact glyph shapes. The label tests need a usable default font on
 * the machine.
 */
#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "../json/TempDirectory.h"
#include "UiTestSupport.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/Utf8.h"

namespace sixages {
namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    std::u32string expected;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, DecodesCodePointsAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// C3 A9 decodes as 3 * 64 + 0x29 = 0xE9. In the malformed cases the whole bad sequence becomes a
// single U+FFFD, not one for each byte, and the valid letters around a stray byte survive. The
// overlong pair would otherwise read as a slash, ED A0 80 as the surrogate D800, and F4 90 80 80
// as 0x110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8,
                         ::testing::Values(Utf8Case{"ascii", "Ok", U"Ok"},
                                           Utf8Case{"two bytes", "\xC3\xA9", U"\u00E9"},
                                           Utf8Case{"three bytes", "\xE2\x82\xAC", U"\u20AC"},
                                           Utf8Case{"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                           Utf8Case{"stray continuation", "a\x80z", U"a\uFFFDz"},
                                           Utf8Case{"truncated", "\xE2\x82", U"\uFFFD"},
                                           Utf8Case{"overlong", "\xC0\xAF", U"\uFFFD"},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD"},
                                           Utf8Case{"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD"}),
                         CaseName());

// Bounds of everything a text drew. [Units: screen pixels]
struct Ink {
    // The bounds start inside out, so the first vertex sets all four. With nothing drawn they stay
    // that way and Size means nothing, so check `quads` first.
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    int quads = 0;

    Vector2 Size() const { return {right - left, top - bottom}; }
};

// Within this fixture and those derived from it, the bare name Text means the fixture, so the
// component is written sixages::Text.
class Text : public UiFixture {
protected:
    // The size of 20 set here is what the height limits in the tests are based on.
    sixages::Text& Label(const std::string& text, Rect rect) {
        auto& label = Element("label", rect).AddComponent<sixages::Text>();
        label.SetText(text);
        label.SetFontSize(20);
        return label;
    }

    // Collects into a fresh mesh on each call, so a label can be changed and measured again
    // without its earlier ink being counted.
    static Ink InkOf(const sixages::Text& text) {
        UiMesh mesh;
        text.Populate(mesh, 1.0f);
        Ink ink;
        for (const UiBatch& batch : mesh.Batches()) {
            for (const ScreenVertex& v : batch.vertices) {
                ink.left = std::min(ink.left, v.position.x);
                ink.right = std::max(ink.right, v.position.x);
                ink.bottom = std::min(ink.bottom, v.position.y);
                ink.top = std::max(ink.top, v.position.y);
            }
            // A quad is four vertices.
            ink.quads += static_cast<int>(batch.vertices.size() / 4);
        }
        return ink;
    }
};

// The fractions say how much of the free space lies left of and below the ink. Vertical counts
// from the bottom, so the upper anchors have 1.
struct AlignCase {
    const char* what;
    TextAnchor anchor;
    float horizontal;  // 0 left, 0.5 centre, 1 right
    float vertical;    // 0 bottom, 0.5 middle, 1 top
};

class TextAlignment : public Text, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheLinesInTheRectangle) {
    const AlignCase& c = GetParam();
    const Rect rect{100, 100, 300, 200};
    auto& label = Label("HHH", rect);
    label.SetAlignment(c.anchor);
    const Ink ink = InkOf(label);
    // Stops here when glyphs are missing, since the bounds below would then be meaningless.
    ASSERT_EQ(ink.quads, 3);
    // The ink's free space left and below it is split as the anchor says, give or take the glyphs' bearings
    // and the line's room above and below capital letters.
    const float freeX = rect.width - ink.Size().x;
    // For example, ink 40 wide leaves 260 of the 300 free, so a centred text should start about
    // 130 from the left edge.
    EXPECT_NEAR(ink.left - rect.x, freeX * c.horizontal, 4.0f);
    const float freeY = rect.height - ink.Size().y;
    EXPECT_NEAR(ink.bottom - rect.y, freeY * c.vertical, 8.0f);
    // The tolerances above would let the ink stick out by a few pixels; these four checks do not.
    EXPECT_GE(ink.left, rect.x);
    EXPECT_LE(ink.right, rect.x + rect.width);
    EXPECT_GE(ink.bottom, rect.y);
    EXPECT_LE(ink.top, rect.y + rect.height);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{"upper left", TextAnchor::UpperLeft, 0.0f, 1.0f},
                                           AlignCase{"upper centre", TextAnchor::UpperCenter, 0.5f, 1.0f},
                                           AlignCase{"upper right", TextAnchor::UpperRight, 1.0f, 1.0f},
                                           AlignCase{"middle left", TextAnchor::MiddleLeft, 0.0f, 0.5f},
                                           AlignCase{"middle centre", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{"middle right", TextAnchor::MiddleRight, 1.0f, 0.5f},
                                           AlignCase{"lower left", TextAnchor::LowerLeft, 0.0f, 0.0f},
                                           AlignCase{"lower centre", TextAnchor::LowerCenter, 0.5f, 0.0f},
                                           AlignCase{"lower right", TextAnchor::LowerRight, 1.0f, 0.0f}),
                         CaseName());

TEST_F(Text, WrapsAtWordsToTheWidthAndBreaksAtNewlines) {
    auto& label = Label("one two three four five six", {0, 500, 120, 300});
    const Ink wrapped = InkOf(label);
    // The label starts at x = 0, so the right edge of the ink can be compared with the width
    // directly.
    EXPECT_LE(wrapped.right, 120.0f);
    EXPECT_GT(wrapped.Size().y, 3 * 20.0f) << "at least four lines";
    label.SetWrap(false);
    const Ink single = InkOf(label);
    EXPECT_GT(single.right, 120.0f);
    EXPECT_LT(single.Size().y, 25.0f);
    // Wrapping is still off, so a second line can only come from the newline.
    label.SetText("one\ntwo");
    EXPECT_GT(InkOf(label).Size().y, 30.0f);
}

TEST_F(Text, AWordLongerThanTheWidthStaysWhole) {
    auto& label = Label("unbreakable", {0, 500, 30, 300});
    // Less than 25 pixels is one line at this font size, so the word ran past the 30 pixel width
    // instead of being broken.
    EXPECT_LT(InkOf(label).Size().y, 25.0f);
}

TEST_F(Text, DrawsAtTheCanvasScale) {
    auto& label = Label("Scale", {0, 0, 400, 100});
    const Ink atOne = InkOf(label);
    canvasObject_.GetComponent<Canvas>()->SetConstantScaleFactor(2.0f);
    // Lays out again so that the new scale is in effect before the second measurement.
    Canvas::UpdateLayouts();
    const Ink atTwo = InkOf(label);
    EXPECT_NEAR(atTwo.Size().x, atOne.Size().x * 2.0f, 2.0f);
    EXPECT_NEAR(atTwo.Size().y, atOne.Size().y * 2.0f, 2.0f);
}

TEST_F(Text, SpacesAndEmptyTextsDrawNothing) {
    EXPECT_EQ(InkOf(Label("   ", {0, 0, 100, 100})).quads, 0);
    EXPECT_EQ(InkOf(Label("", {0, 0, 100, 100})).quads, 0);
}

// Depends on the machine: it fails where DejaVu Sans is not installed.
TEST(FontLocator, FindsDejaVuSansOnThisSystem) {
    const std::string path = LocateDefaultFont("");
    EXPECT_NE(path.find("DejaVuSans.ttf"), std::string::npos) << path;
    EXPECT_NE(Font::Default(), nullptr);
}

// A path that was given but does not exist must raise an error, not fall back to another font
// without a word.
TEST(FontLocator, AMissingSettingsPathIsAnErrorNamingIt) {
    try {
        LocateDefaultFont("/no/such/font.ttf");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UI font file not found: /no/such/font.ttf");
    }
}

// The file is written here: __FILE__ may be relative to a build directory the test does not run in.
TEST(Font, AFileThatIsNoFontIsAnErrorNamingIt) {
    EXPECT_THROW(Font("/no/such/font.ttf"), std::runtime_error);
    // A file of its own: __FILE__ may be relative to where the compiler ran (ccache's base_dir).
    const TempDirectory folder;
    const std::string text = (folder.Path() / "text.ttf").string();
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before Font opens it.
    std::ofstream(text) << "plain text, no font tables\n";
    try {
        Font font(text);
        ADD_FAILURE() << "read a text file as a font";
    } catch (const std::runtime_error& e) {
        // The file exists this time, so the message must blame its content and name the path.
        EXPECT_EQ(std::string(e.what()), "Not a TrueType font: " + text);
    }
    std::filesystem::remove(text);
}

}  // namespace
}  // namespace sixages
