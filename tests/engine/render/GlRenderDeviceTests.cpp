// These suites draw with OpenGL on the offscreen video driver (the software rasteriser), so they run on a
// machine without a display. One device serves the whole suite: opening a context costs more than a frame.
// The device's own start-up failure is checked first, before any device exists: SDL only looks at the
// video driver when its video starts.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

constexpr ScreenSize kPortrait{540, 960};

TEST(GlRenderDeviceStartup, FailsWithAMessageNamingWhatIsMissing) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const std::string previous = chosen != nullptr ? chosen : "";
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        GlRenderDevice device;
        ADD_FAILURE() << "a window opened without a video driver";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot start SDL video"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no-such-driver"), std::string::npos) << e.what();
    }
    if (previous.empty()) {
        ::unsetenv("SDL_VIDEODRIVER");
    } else {
        ::setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    }
}

class GlRenderDevice : public ::testing::Test {
protected:
    static void SetUpTestSuite() { system_ = &OffscreenGlRenderSystem(); }

    GlRenderDevice() { Time::Reset(); }

    // Steps the scene's behaviours (the particles) as the frame loop would, then draws one frame.
    static Image RenderAfter(int updates) {
        for (int i = 0; i < updates; ++i) {
            Time::BeginFrame(1.0f / 60.0f);
            Scene::RunUpdate();
        }
        system_->Render();
        return system_->Device().ReadPixels();
    }

    static Color32 PixelAt(const Image& image, Vector3 screen) {
        return image.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    static RenderSystem* system_;
    Scene scene_{"test"};
};

RenderSystem* GlRenderDevice::system_ = nullptr;

// Reads the size stored in a PNG's header: 8 signature bytes, then the IHDR chunk with width and height.
std::array<std::uint32_t, 2> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
    const auto word = [&bytes](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
               std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
    };
    if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') {
        return {0, 0};
    }
    return {word(16), word(20)};
}

TEST_F(GlRenderDevice, ReportsThePortraitWindowInPixels) {
    EXPECT_EQ(system_->Device().PixelSize(), kPortrait);
    EXPECT_FLOAT_EQ(system_->Device().DpiScale(), 1.0f);
}

// The demo is first drawn with a neutral profile so that colours can be compared with what the scene set;
// then with its own look for the screenshot.
TEST_F(GlRenderDevice, DrawsTheDemoSceneWithSkyLightAndShadeAndSavesItAsPng) {
    const DemoScene demo = BuildDemoScene(scene_);
    const PostProcessProfile look = demo.volume->Profile();
    demo.volume->SetProfile({});

    const Image neutral = RenderAfter(45);

    ASSERT_EQ(neutral.Width(), 540);
    ASSERT_EQ(neutral.Height(), 960);
    EXPECT_TRUE(SameColor(neutral.Pixel(270, 955), demo.camera->BackgroundColor())) << "sky above the ground";
    EXPECT_TRUE(SameColor(neutral.Pixel(5, 950), demo.camera->BackgroundColor())) << "sky in the corner";

    // The box is turned 45 degrees: its local -Z face looks to the front-left, into the sun; its +X face
    // looks to the front-right, away from it.
    const Transform& box = demo.keyBox->GetTransform();
    const Vector3 toSun = -demo.sun->GetTransform().Forward();
    const Vector3 litNormal = box.TransformDirection(Vector3::Back());
    const Vector3 shadedNormal = box.TransformDirection(Vector3::Right());
    ASSERT_GT(Vector3::Dot(litNormal, toSun), 0.5f);
    ASSERT_LT(Vector3::Dot(shadedNormal, toSun), 0.0f);
    const float halfSize = box.LossyScale().x * 0.5f;
    const Color32 lit =
        PixelAt(neutral, demo.camera->WorldToScreenPoint(box.Position() + litNormal * halfSize, kPortrait));
    const Color32 shaded = PixelAt(
        neutral, demo.camera->WorldToScreenPoint(box.Position() + shadedNormal * halfSize, kPortrait));
    EXPECT_GT(Luminance(lit), Luminance(shaded) + 40.0f) << lit << " against " << shaded;
    EXPECT_GT(lit.r, lit.b) << "the box is orange";

    demo.volume->SetProfile(look);
    RenderAfter(1);
    const std::string path = ::testing::TempDir() + "sixages_render_demo.png";
    system_->SaveScreenshot(path);
    EXPECT_EQ(PngSize(path), (std::array<std::uint32_t, 2>{540, 960})) << path;
}

TEST_F(GlRenderDevice, SwappingTheProfileRegradesTheNextFrame) {
    const DemoScene demo = BuildDemoScene(scene_);
    demo.volume->SetProfile({});
    const Color32 plain = RenderAfter(0).Pixel(270, 955);

    PostProcessProfile red;
    red.tint = {1.0f, 0.5f, 0.5f, 1.0f};
    demo.volume->SetProfile(red);
    const Color32 tinted = RenderAfter(0).Pixel(270, 955);

    EXPECT_NEAR(tinted.r, plain.r, 2);
    EXPECT_NEAR(tinted.g, plain.g / 2, 2);
    EXPECT_NEAR(tinted.b, plain.b / 2, 2);
}

// A second camera that clears only depth draws its layer over the first camera's picture.
TEST_F(GlRenderDevice, ADepthOnlyCameraDrawsOverTheCameraBeforeIt) {
    SceneObject& back = scene_.CreateObject("back");
    back.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    back.AddComponent<Camera>().SetBackgroundColor(Color::Red());
    SceneObject& front = scene_.CreateObject("front");
    front.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    Camera& overlay = front.AddComponent<Camera>();
    overlay.SetDepth(1.0f);
    overlay.SetClearFlags(CameraClearFlags::DepthOnly);
    overlay.SetCullingMask(1u << 5);
    SceneObject& marker = scene_.CreateObject("marker");
    marker.SetLayer(5);
    marker.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Box), Material{Color::White(), true});

    const Image image = RenderAfter(0);

    EXPECT_TRUE(SameColor(image.Pixel(270, 480), Color::White())) << "the box of the second camera";
    EXPECT_TRUE(SameColor(image.Pixel(10, 10), Color::Red())) << "the first camera's background";
}

// A red hero half behind a grey wall shows through it as a blue silhouette; where nothing hides it, it is
// itself, and its own parts never silhouette one another.
TEST_F(GlRenderDevice, ASilhouetteShowsOnlyWhereNearerSurfacesHideItsRenderer) {
    SceneObject& eye = scene_.CreateObject("camera");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    eye.AddComponent<Camera>().SetBackgroundColor(Color::Black());
    SceneObject& wall = scene_.CreateObject("wall");
    wall.GetTransform().SetPosition({-0.5f, 0.0f, -1.0f});
    wall.GetTransform().SetLocalScale({1.0f, 3.0f, 0.2f});
    wall.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Box), Material{Color::Gray(), true});
    Material hero{Color::Red(), true};
    hero.silhouette = {0.0f, 0.0f, 1.0f, 0.5f};
    SceneObject& body = scene_.CreateObject("hero");
    body.GetTransform().SetLocalScale({1.6f, 1.0f, 1.0f});
    body.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Box), hero);
    SceneObject& arm = scene_.CreateObject("arm");
    arm.GetTransform().SetPosition({0.5f, 0.0f, 1.0f});
    arm.GetTransform().SetLocalScale({0.3f, 2.0f, 0.3f});
    arm.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Box), hero);
    sixages::Camera& camera = *eye.GetComponent<Camera>();

    const Image image = RenderAfter(0);

    const Color gray = Color::Gray();
    EXPECT_TRUE(SameColor(PixelAt(image, camera.WorldToScreenPoint({-0.7f, 0.0f, 0.0f}, kPortrait)),
                          {gray.r * 0.5f, gray.g * 0.5f, gray.b * 0.5f + 0.5f, 1.0f}, 3))
        << "the hero behind the wall";
    EXPECT_TRUE(SameColor(PixelAt(image, camera.WorldToScreenPoint({-0.5f, 1.2f, -1.0f}, kPortrait)), gray))
        << "the wall where nothing stands behind it";
    EXPECT_TRUE(
        SameColor(PixelAt(image, camera.WorldToScreenPoint({0.4f, -0.3f, 0.0f}, kPortrait)), Color::Red()))
        << "the hero in front of its own arm";
}

// A rim light brightens a surface where it turns away from the camera and leaves the middle as it was.
TEST_F(GlRenderDevice, ARimLightsTheOutlineOfASurfaceAndNotItsMiddle) {
    SceneObject& eye = scene_.CreateObject("camera");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetBackgroundColor(Color::Black());
    Material plain{Color{0.2f, 0.2f, 0.5f, 1.0f}, false};
    Material rimmed = plain;
    rimmed.rim = 1.0f;
    for (const auto& [x, material] : {std::pair{-1.0f, plain}, std::pair{1.0f, rimmed}}) {
        SceneObject& ball = scene_.CreateObject("ball");
        ball.GetTransform().SetPosition({x, 0.0f, 0.0f});
        ball.GetTransform().SetLocalScale({1.6f, 1.6f, 1.6f});
        ball.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Sphere), material);
    }

    const Image image = RenderAfter(0);

    const auto at = [&](float x, float y) {
        return PixelAt(image, camera.WorldToScreenPoint({x, y, -0.2f}, kPortrait));
    };
    EXPECT_NEAR(Luminance(at(1.0f, 0.0f)), Luminance(at(-1.0f, 0.0f)), 6.0f) << "the middles";
    EXPECT_GT(Luminance(at(1.0f, 0.7f)), Luminance(at(-1.0f, 0.7f)) + 30.0f) << "near the outlines";
}

// The UI's path: a texture made from RGBA bytes, drawn as a screen quad after post-processing, where a dark
// vignette leaves it alone, and clipped to a rectangle.
TEST_F(GlRenderDevice, ScreenQuadsShowTexturesOverTheGradedFrame) {
    scene_.CreateObject("camera").AddComponent<Camera>().SetBackgroundColor(Color::Black());
    PostProcessProfile dark;
    dark.exposure = -8.0f;
    scene_.CreateObject("volume").AddComponent<PostProcessVolume>(dark);
    IRenderDevice& device = system_->Device();
    // Two by two: red and green in the first row, blue and white in the second.
    const std::vector<std::uint8_t> pixels{255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
    const TextureHandle texture = device.CreateTexture(2, 2, pixels);
    const auto corner = [](float x, float y, float u, float v) {
        return ScreenVertex{{x, y}, {u, v}, Color::White()};
    };
    // The first row of the texture (v = 0) at the bottom of the quad; texel centres only, so no blending.
    const std::array<ScreenVertex, 4> quad{corner(100, 100, 0.25f, 0.25f), corner(100, 300, 0.25f, 0.75f),
                                           corner(300, 300, 0.75f, 0.75f), corner(300, 100, 0.75f, 0.25f)};
    const std::array<ScreenVertex, 4> clipped{corner(400, 400, 0.75f, 0.75f), corner(400, 500, 0.75f, 0.75f),
                                              corner(500, 500, 0.75f, 0.75f), corner(500, 400, 0.75f, 0.75f)};
    DisposablePtr overlay = system_->AddOverlay(OverlayStage::AfterPostProcess, [&](IRenderDevice& d) {
        d.DrawScreenQuads(texture, quad, std::nullopt);
        d.DrawScreenQuads(texture, clipped, ScreenRect{400, 400, 50, 100});
    });

    const Image image = RenderAfter(0);
    overlay->Dispose();
    device.DestroyTexture(texture);

    // The corner pixels of the quad show the texel colours; further in, linear filtering blends them.
    EXPECT_TRUE(SameColor(image.Pixel(100, 100), Color::Red(), 4));
    EXPECT_TRUE(SameColor(image.Pixel(299, 100), Color::Green(), 4));
    EXPECT_TRUE(SameColor(image.Pixel(100, 299), Color::Blue(), 4));
    EXPECT_TRUE(SameColor(image.Pixel(299, 299), Color::White(), 4));
    EXPECT_TRUE(SameColor(image.Pixel(420, 450), Color::White())) << "inside the clip";
    EXPECT_TRUE(SameColor(image.Pixel(480, 450), Color::Black())) << "outside the clip";
}

}  // namespace
}  // namespace sixages
