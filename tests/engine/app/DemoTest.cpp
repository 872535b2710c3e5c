/*
 * Builds the interactive demo in a scene, runs one frame by hand and inspects the rendered image,
 * then clicks a button through the event system. The canvas objects' world corners serve both as
 * pixel regions in the image and as pointer positions, so layout, drawing and input must share one
 * coordinate system. Time and the main EventSystem are reached through static calls, so the test
 * resets the first before it starts and the second when it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "../render/RenderTestSupport.h"
#include "InputTestSupport.h"
#include "engine/app/Demo.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRenderer.h"

namespace sixages {
namespace {

// A pixel counts when red, green and blue are all above 235. Bounds are cut to whole pixels and
// the upper ones are excluded: x 10.5 with width 4 covers columns 10 to 13.
int BrightPixelsIn(const Image& image, const Rect& rect) {
    int bright = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            const Color32 c = image.Pixel(x, y);
            bright += (c.r > 235 && c.g > 235 && c.b > 235) ? 1 : 0;
        }
    }
    return bright;
}

// Corners 0 and 2 are taken as opposite corners, lowest and highest, so the result fits an
// unrotated rectangle.
Rect ScreenRect(SceneObject& object) {
    const auto corners = RectTransform::Of(object).WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

TEST(InteractiveDemo, ShowsItsTitleTextAndBurstsTheFountainOnAClick) {
    RenderSystem& render = OffscreenGlRenderSystem();
    const DisposablePtr ui = AttachUi(render);
    Time::Reset();
    Scene scene("Demo");
    const InteractiveDemo demo = BuildInteractiveDemo(scene);
    // The clock advances before the update, and the pixels are read after the render, so the image
    // shows the updated scene.
    Time::BeginFrame(1.0f / 60.0f);
    Scene::RunUpdate();
    render.Render();
    const Image frame = render.Device().ReadPixels();

    SceneObject* canvas = nullptr;
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (scene.GetRoot(i).Name() == "Canvas")
            canvas = &scene.GetRoot(i);
    }
    ASSERT_NE(canvas, nullptr);
    const Rect title = ScreenRect(*canvas->Find("Title"));
    EXPECT_GT(BrightPixelsIn(frame, title), 100) << "white text inside the title's rectangle";
    // Y grows upwards, so subtracting the height gives the equally large area directly under the
    // title.
    const Rect below{title.x, title.y - title.height, title.width, title.height};
    EXPECT_EQ(BrightPixelsIn(frame, below), 0) << "and none just below it";

    const Rect button = ScreenRect(*canvas->Find("BurstButton"));
    const Vector2 centre{button.x + button.width / 2, button.y + button.height / 2};
    // No update runs between this count and the last one, so particles cannot age away and the
    // difference comes from the click.
    const int before = demo.scene.fountain->ParticleCount();
    EventSystem::Main().Process(Pointer(InputEventKind::PointerDown, 0, centre, {}));
    EventSystem::Main().Process(Pointer(InputEventKind::PointerUp, 0, centre, {}));
    EXPECT_GE(demo.scene.fountain->ParticleCount(), before + 60);
    ui->Dispose();
    EventSystem::Main().Reset();
}

}  // namespace
}  // namespace sixages
