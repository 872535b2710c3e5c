// The safe area from a setting and from the platform, the fitter that keeps a screen inside it, and the
// landscape placement of an element, on a canvas whose screen is resized as a window or a turned phone is.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "UiTestSupport.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiRenderer.h"

namespace sixages {
namespace {

// The insets and the screen size are static state shared by the whole process, so a test that
// changes them would alter the ones after it.
class SafeAreaFixture : public UiFixture {
protected:
    // Runs after the test body even when an assertion failed, and before the base fixture is
    // destroyed.
    ~SafeAreaFixture() override {
        SafeArea::SetConfiguredInsets({});
        SafeArea::SetPlatformInsets({});
        Canvas::SetScreenSize({540.0f, 960.0f});
    }
    static Rect Bounds(SceneObject& object) { return RectTransform::Of(object).WorldRect(); }
};

TEST_F(SafeAreaFixture, ASettingOutsideItsRangeOrNotFiniteIsRefusedNamingTheEdge) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The members are ordered left, top, right, bottom. The cases cover a negative number, NaN,
    // infinity and the first whole pixel above the limit, one on each edge.
    const std::pair<EdgeInsets, const char*> bad[] = {{{-1, 0, 0, 0}, "left"},
                                                      {{0, kNan, 0, 0}, "top"},
                                                      {{0, 0, kInf, 0}, "right"},
                                                      {{0, 0, 0, SafeArea::kMaxInset + 1}, "bottom"}};
    for (const auto& [insets, edge] : bad) {
        try {
            SafeArea::SetConfiguredInsets(insets);
            ADD_FAILURE() << "accepted a bad " << edge << " inset";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("the ") + edge + " inset must be a number in 0..1024 pixels");
        }
    }
    EXPECT_EQ(SafeArea::Insets(), EdgeInsets{}) << "a refused setting changes nothing";
    // The limit itself is still accepted.
    SafeArea::SetConfiguredInsets({0, 0, 0, SafeArea::kMaxInset});
    EXPECT_EQ(SafeArea::Insets().bottom, SafeArea::kMaxInset);
}

TEST_F(SafeAreaFixture, EachEdgeTakesTheLargerOfSettingAndPlatformAndGivesUpAtMostAThird) {
    SafeArea::SetConfiguredInsets({10, 80, 0, 0});
    SafeArea::SetPlatformInsets({0, 40, 30, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(SafeArea::Insets(), (EdgeInsets{10, 80, 30, 0})) << "a platform's NaN counts as none";
    // Rectangles start at the bottom left with y upwards, so the top inset only takes height: 540
    // - 10 - 30 = 500 wide and 960 - 80 = 880 high.
    EXPECT_EQ(SafeArea::ScreenRect(), (Rect{10, 0, 500, 880}));
    // 1000 is a valid setting but more than a third of the screen, so the top gives up 320 and 640
    // remain. The platform's right inset of 30 still holds, which leaves a width of 510.
    SafeArea::SetConfiguredInsets({0, 1000, 0, 0});
    EXPECT_EQ(SafeArea::ScreenRect(), (Rect{0, 0, 510, 640})) << "the top gives up a third of 960";
}

TEST_F(SafeAreaFixture, ThePlatformsInsetsArriveWithTheDrawableSize) {
    auto device = std::make_unique<NullRenderDevice>(ScreenSize{1080, 1920});
    device->SetSafeAreaInsets({0, 120, 0, 60});
    // The render system takes ownership of the device, so this reference is kept to change it
    // later; it is valid only while `render` lives.
    NullRenderDevice& null = *device;
    RenderSystem render(std::move(device));
    const DisposablePtr ui = AttachUi(render);
    // No frame has been rendered yet, so the insets must already be in place when AttachUi
    // returns.
    EXPECT_EQ(SafeArea::Insets(), (EdgeInsets{0, 120, 0, 60}));
    null.SetSafeAreaInsets({});
    null.SetPixelSize({1920, 1080});
    render.Render();
    EXPECT_EQ(Canvas::ScreenSize(), (Vector2{1920, 1080})) << "read again every frame";
    EXPECT_EQ(SafeArea::Insets(), EdgeInsets{});
}

TEST_F(SafeAreaFixture, AFitterKeepsItsElementOnTheSafeAreaAMarginInWhateverTheScreen) {
    SceneObject& screen = Element("screen", {0, 0, 0, 0});
    SafeAreaFitter& fitter = screen.AddComponent<SafeAreaFitter>();
    fitter.SetMargin(20);
    SafeArea::SetConfiguredInsets({0, 100, 0, 50});
    Canvas::UpdateLayouts();
    // Insets and margin add up: x is 0 + 20, y is 50 + 20, the width is 540 - 40 = 500 and the
    // height is 960 - 150 - 40 = 770.
    EXPECT_EQ(Bounds(screen), (Rect{20, 70, 500, 770}));
    Canvas::SetScreenSize({960, 540});
    SafeArea::SetConfiguredInsets({60, 0, 60, 0});
    Canvas::UpdateLayouts();
    // Turned, the sides take 60 each: x is 60 + 20 = 80, the width is 960 - 120 - 40 = 800 and the
    // height is 540 - 40 = 500.
    EXPECT_EQ(Bounds(screen), (Rect{80, 20, 800, 500})) << "it follows a turned screen at once";
}

TEST_F(SafeAreaFixture, AnOrientationLayoutPlacesItsElementForLandscapeAndBackForPortrait) {
    SceneObject& panel = Element("panel", {20, 40, 200, 300});
    OrientationLayout& layout = panel.AddComponent<OrientationLayout>();
    // Only position and size are set; the expected landscape rectangle relies on the element's
    // anchors and pivot staying as they were.
    RectPlacement landscape;
    landscape.anchoredPosition = Vector2{400, 40};
    landscape.sizeDelta = Vector2{500, 200};
    layout.SetLandscape(landscape);
    Canvas::UpdateLayouts();
    EXPECT_EQ(Bounds(panel), (Rect{20, 40, 200, 300})) << "portrait: the element's own placement";
    Canvas::SetScreenSize({960, 540});
    Canvas::UpdateLayouts();
    EXPECT_EQ(Bounds(panel), (Rect{400, 40, 500, 200}));
    // The portrait placement is not set again, so the layout itself must have kept it while
    // landscape was applied.
    Canvas::SetScreenSize({540, 960});
    Canvas::UpdateLayouts();
    EXPECT_EQ(Bounds(panel), (Rect{20, 40, 200, 300})) << "every member back as it was";
}

}  // namespace
}  // namespace sixages
