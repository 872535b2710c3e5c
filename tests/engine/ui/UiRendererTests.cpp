// The GL cases draw with OpenGL on the offscreen video driver (the software rasteriser), so they run on a
// machine without a display. One device serves the suite and is never closed: closing would unload the GL
// driver, and LeakSanitizer would then report the driver's own one-time allocations.
#include <memory>

#include <gtest/gtest.h>

#include "../render/RenderTestSupport.h"
#include "UiTestSupport.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace sixages {
namespace {

// Runs without OpenGL: the null device records its calls, so batching can be checked by counting.
// Two plain images and a ring make 3 quads in 2 draw calls, since the plain ones have no texture
// and the ring has its own.
TEST(UiRendererHeadless, SizesTheCanvasesToTheDeviceAndBatchesByTexture) {
    Scene scene("ui");
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    RenderSystem system(std::make_unique<NullRenderDevice>(ScreenSize{300, 200}));
    const auto overlay = AttachUi(system);
    EXPECT_EQ(Canvas::ScreenSize(), (Vector2{300, 200})) << "set at once, for headless layout";
    for (const char* name : {"a", "b"}) {
        canvas.CreateChild(name).AddComponent<UiImage>();
    }
    canvas.CreateChild("ring").AddComponent<UiImage>().SetShape(SpriteShape::Ring);
    // The cast holds because the system was built on a null device a few lines above.
    auto& device = static_cast<NullRenderDevice&>(system.Device());
    // Resizing the device alone does not reach the canvases; the next render passes the new size
    // on.
    device.SetPixelSize({400, 300});
    system.Render();
    EXPECT_EQ(device.LastFrame().screenQuads, 3);
    EXPECT_EQ(std::count(device.LastFrame().calls.begin(), device.LastFrame().calls.end(),
                         DeviceCall::DrawScreenQuads),
              2)
        << "the two plain images share one call";
    EXPECT_EQ(Canvas::ScreenSize(), (Vector2{400, 300}));
    system.Render();
    EXPECT_EQ(device.TextureCount(), 1) << "the ring's texture is made once";
    // Disposing the handle detaches the UI from the render system, so the next frame has no quads
    // although the images are still in the scene.
    overlay->Dispose();
    system.Render();
    EXPECT_EQ(device.LastFrame().screenQuads, 0);
    scene.DestroyAll();
}

// The render system and the attached UI are static and shared by the tests of the suite, while the
// scene objects are made afresh for each one.
class UiRenderer : public UiFixture {
protected:
    // The null check keeps the UI from being attached a second time if the set-up runs again, for
    // instance when the tests are repeated in one process.
    static void SetUpTestSuite() {
        if (system_ == nullptr) {
            system_ = &OffscreenGlRenderSystem();
            // The handle is on the heap and never deleted, so no destructor detaches the UI when
            // the program ends.
            overlay_ = new DisposablePtr(AttachUi(*system_));
        }
    }

    // Renders one frame and reads it back, so a test has to finish its changes before calling
    // this.
    static Image Draw() {
        system_->Render();
        return system_->Device().ReadPixels();
    }

    // All three channels must be above half, so white counts as lit while pure red, green or blue
    // does not. Faint edge pixels of letters fall below the limit too.
    static bool Lit(Color32 c) { return c.r > 128 && c.g > 128 && c.b > 128; }

    static RenderSystem* system_;
    static DisposablePtr* overlay_;
};

RenderSystem* UiRenderer::system_ = nullptr;
DisposablePtr* UiRenderer::overlay_ = nullptr;

TEST_F(UiRenderer, TextPixelsLieInsideTheTextsRectangle) {
    const Rect rect{100, 400, 340, 90};
    auto& text = Element("title", rect).AddComponent<Text>();
    text.SetText("Six Ages");
    text.SetFontSize(48);
    text.SetAlignment(TextAnchor::MiddleCenter);
    const Image frame = Draw();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (Lit(frame.Pixel(x, y))) {
                // A pixel is judged by its middle, hence the added half: column 100 has its middle
                // at 100.5 and lies inside a rectangle that starts at 100.
                ++(rect.Contains({x + 0.5f, y + 0.5f}) ? inside : outside);
            }
        }
    }
    EXPECT_GT(inside, 500) << "the letters are drawn";
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(Lit(frame.Pixel(105, 405))) << "the rectangle itself is not filled";
}

// Red covers 0 to 100 and green 50 to 150 on both axes, so (25, 25) is red alone and (75, 75) lies
// in the overlap. The pixel at (200, 200) is under no panel and shows the background.
TEST_F(UiRenderer, ImagesDrawInHierarchyOrderWithTheirColourAndGroupAlpha) {
    Panel("red", {0, 0, 100, 100}).GetComponent<UiImage>()->SetColor(Color::Red());
    SceneObject& green = Panel("green", {50, 50, 100, 100});
    green.GetComponent<UiImage>()->SetColor(Color::Green());
    SceneObject& faded = Panel("faded", {300, 300, 100, 100});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    const Image frame = Draw();
    EXPECT_EQ(frame.Pixel(25, 25), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(frame.Pixel(75, 75), (Color32{0, 255, 0, 255})) << "the later sibling on top";
    EXPECT_NEAR(frame.Pixel(350, 350).r, 128, 2) << "white at half alpha over black";
    EXPECT_EQ(frame.Pixel(200, 200), (Color32{0, 0, 0, 255}));
}

// The blue panel is created before the red one in the same place, so it is the canvas's sorting
// order of 1, not the order of creation, that has to put it on top.
TEST_F(UiRenderer, HigherSortOrderCanvasesDrawOnTop) {
    SceneObject& top = scene_.CreateObject("Top");
    top.AddComponent<Canvas>().SetSortingOrder(1);
    Panel("blue", {0, 0, 100, 100}, &top).GetComponent<UiImage>()->SetColor(Color::Blue());
    Panel("red", {0, 0, 100, 100}).GetComponent<UiImage>()->SetColor(Color::Red());
    Canvas::UpdateLayouts();
    EXPECT_EQ(Draw().Pixel(50, 50), (Color32{0, 0, 255, 255}));
}

// The sample points follow from the outlines. The circle has radius 50, and pixel (3, 3) is about
// 66 from its middle. The rounded rectangle's lower-left arc has its middle at (230, 30): pixel
// (202, 2) is about 39 away, more than the radius of 30, while x 235 is already past the arc on
// the straight edge.
TEST_F(UiRenderer, ShapesFillTheirOutline) {
    Panel("circle", {0, 0, 100, 100}).GetComponent<UiImage>()->SetShape(SpriteShape::Circle);
    auto& rounded = *Panel("rounded", {200, 0, 200, 100}).GetComponent<UiImage>();
    rounded.SetShape(SpriteShape::RoundedRectangle);
    rounded.SetCornerRadius(30.0f);
    const Image frame = Draw();
    EXPECT_TRUE(Lit(frame.Pixel(50, 50)));
    EXPECT_FALSE(Lit(frame.Pixel(3, 3))) << "outside the circle";
    EXPECT_TRUE(Lit(frame.Pixel(300, 50)));
    EXPECT_TRUE(Lit(frame.Pixel(235, 3))) << "a straight edge beside the corner";
    EXPECT_FALSE(Lit(frame.Pixel(202, 2))) << "the corner is cut round";
}

}  // namespace
}  // namespace sixages
