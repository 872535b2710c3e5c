/*
 * Checks the textures behind sprites: the masks made for built-in shapes and the pictures loaded
 * from PNG files. The fixture points the sprite loader at a temporary folder, so a test writes its
 * own files there, loads them by relative name and looks at the texture's bytes.
 */
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "../json/TempDirectory.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"

namespace sixages {
namespace {

class Sprite : public ::testing::Test {
protected:
    // The assets root is static and outlives the test, so the destructor sets it again before the
    // temporary folder goes away.
    Sprite() { sixages::Sprite::SetAssetsRoot(folder_.Path()); }
    ~Sprite() override { sixages::Sprite::SetAssetsRoot("assets"); }

    // Alpha of the texel at `x`, `y` (row 0 first).
    static int AlphaAt(const UiTexture& texture, int x, int y) {
        // A texel takes four bytes with alpha last. In a texture 2 wide, texel (1, 0) has its
        // alpha at byte (0 * 2 + 1) * 4 + 3 = 7.
        return texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4 + 3];
    }

    TempDirectory folder_;
};

TEST_F(Sprite, ShapesAreCoverageMasksOfTheirOutline) {
    EXPECT_EQ(sixages::Sprite().Texture(), nullptr) << "the rectangle draws untextured";
    // The sprite is a temporary, so the reference relies on the shape's texture being kept beyond
    // it.
    const UiTexture& circle = *sixages::Sprite::FromShape(SpriteShape::Circle).Texture();
    const int mid = circle.Width() / 2;
    EXPECT_EQ(AlphaAt(circle, mid, mid), 255);
    EXPECT_EQ(AlphaAt(circle, 0, 0), 0);
    const UiTexture& ring = *sixages::Sprite::FromShape(SpriteShape::Ring).Texture();
    EXPECT_EQ(AlphaAt(ring, mid, mid), 0) << "the hole";
    EXPECT_EQ(AlphaAt(ring, mid, 4), 255) << "the band";
    const auto rounded = sixages::Sprite::FromShape(SpriteShape::RoundedRectangle);
    EXPECT_TRUE(rounded.Sliced());
    EXPECT_EQ(rounded.Texture(), &circle) << "the circle's quarters are the corners";
}

TEST_F(Sprite, LoadsPngFilesOnceWithTheTopRowFirst) {
    // Image rows are stored bottom first: the red row is the picture's top.
    const std::vector<std::uint8_t> rgba{0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 128};
    SavePng(Image(2, 2, rgba), (folder_.Path() / "flag.png").string());
    const auto sprite = sixages::Sprite::Load("flag.png");
    // The file's top row is red, so byte 0 is the first texel's red. Byte 7 is the second texel's
    // alpha, 128, and byte 10 = 2 * 4 + 2 is the blue of the row below.
    const UiTexture& texture = *sprite.Texture();
    ASSERT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Pixels()[0], 255) << "red first";
    EXPECT_EQ(texture.Pixels()[7], 128);
    EXPECT_EQ(texture.Pixels()[10], 255) << "then blue";
    EXPECT_EQ(sixages::Sprite::Load("flag.png"), sprite) << "read once";
}

// The message gives the full path, the root joined with the name asked for. A file that exists but
// holds no picture throws the same type.
TEST_F(Sprite, AMissingOrBrokenFileIsAnErrorNamingIt) {
    const std::string missing = (folder_.Path() / "none.png").string();
    try {
        sixages::Sprite::Load("none.png");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Sprite file not found: " + missing);
    }
    std::ofstream(folder_.Path() / "text.png") << "not a picture";
    EXPECT_THROW(sixages::Sprite::Load("text.png"), std::runtime_error);
}

}  // namespace
}  // namespace sixages
