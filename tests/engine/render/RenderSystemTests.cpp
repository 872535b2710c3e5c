/*
 * Checks what the render system asks of its device in each frame, without drawing a pixel. Tests
 * put components into the fixture's scene, call RenderFrame and compare the calls, instances and
 * lighting that the null device recorded. The system finds cameras, shapes, lights, volumes,
 * shadows and particles by itself; only overlays are registered with it directly. The last test
 * stands apart and checks which device a headless run is given.
 */
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderDevices.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

// A render system on the null device, which records each frame's calls for the checks.
class RenderSystem : public ::testing::Test {
protected:
    // The camera stands at z = -10 and, left unrotated, looks along +Z at the origin, where the
    // tests place their shapes. The background colour doubles as a label that tells cameras apart
    // in the recorded frame.
    sixages::Camera& AddCamera(float depth = 0.0f, Color background = Color::Black()) {
        SceneObject& object = scene_.CreateObject("camera");
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = object.AddComponent<sixages::Camera>();
        camera.SetDepth(depth);
        camera.SetBackgroundColor(background);
        return camera;
    }

    // Shapes added with the default material share one lighting mode and have no silhouette, so
    // those of the same type can end up in one draw.
    MeshRenderer& AddShape(Vector3 position, PrimitiveType type = PrimitiveType::Box,
                           Material material = {}) {
        SceneObject& object = scene_.CreateObject("shape");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(PrimitiveMesh(type), material);
    }

    // The reference points at the device's record of its latest frame. Finish with it, or copy
    // what is needed, before rendering again.
    const RecordedFrame& RenderFrame() {
        system_.Render();
        return device_.LastFrame();
    }

    // Counts instances rather than draws, because one recorded draw can stand for many renderers.
    static int InstanceCount(const RecordedFrame& frame) {
        int count = 0;
        for (const RecordedMeshDraw& draw : frame.meshDraws) {
            count += static_cast<int>(draw.instances.size());
        }
        return count;
    }

    // Declared ahead of the render system, so the scene is constructed before it and destroyed
    // after it.
    Scene scene_{"test"};
    // The order of these three members matters. The device is created, device_ is bound to it, and
    // then system_ takes over ownership, which leaves made_ null. Binding device_ after the move
    // would dereference a null pointer; as it stands, the reference is valid for as long as
    // system_ keeps the device.
    std::unique_ptr<NullRenderDevice> made_ = std::make_unique<NullRenderDevice>();
    NullRenderDevice& device_ = *made_;
    // The qualified name is needed because the fixture has the same name as the class under test
    // and hides it here.
    sixages::RenderSystem system_{std::move(made_)};
};

TEST_F(RenderSystem, CamerasDrawInDepthOrderWithTheirClearFlags) {
    // Added in the order 5, -1, 2 and expected in the order -1, 2, 5, so creation order cannot
    // pass. The green camera keeps its default flags, which the checks below expect to be
    // SolidColor.
    AddCamera(5.0f, Color::Red()).SetClearFlags(CameraClearFlags::Nothing);
    AddCamera(-1.0f, Color::Green());
    AddCamera(2.0f, Color::Blue()).SetClearFlags(CameraClearFlags::DepthOnly);

    const RecordedFrame& frame = RenderFrame();

    ASSERT_EQ(frame.cameras.size(), 3u);
    EXPECT_EQ(frame.cameras[0].backgroundColor, Color::Green());
    EXPECT_EQ(frame.cameras[0].clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(frame.cameras[1].backgroundColor, Color::Blue());
    EXPECT_EQ(frame.cameras[1].clearFlags, CameraClearFlags::DepthOnly);
    EXPECT_EQ(frame.cameras[2].backgroundColor, Color::Red());
    EXPECT_EQ(frame.cameras[2].clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(system_.LastFrameStats().cameras, 3);
}

TEST_F(RenderSystem, OnlyEnabledComponentsOnActiveObjectsDraw) {
    sixages::Camera& off = AddCamera(0.0f, Color::Red());
    off.SetEnabled(false);
    AddCamera(1.0f, Color::Green());
    AddShape({0.0f, 0.0f, 0.0f});
    AddShape({1.0f, 0.0f, 0.0f}).SetEnabled(false);
    // Here the component itself stays enabled; its inactive object is what keeps it from drawing.
    AddShape({-1.0f, 0.0f, 0.0f}).GetSceneObject().SetActive(false);

    const RecordedFrame& frame = RenderFrame();

    ASSERT_EQ(frame.cameras.size(), 1u);
    EXPECT_EQ(frame.cameras[0].backgroundColor, Color::Green());
    EXPECT_EQ(InstanceCount(frame), 1);

    // Being switched off is not permanent: the camera is back in the next frame, with no need to
    // add it again.
    off.SetEnabled(true);
    EXPECT_EQ(RenderFrame().cameras.size(), 2u);
}

// One position for a unit box and whether the camera should draw it there.
struct CullCase {
    const char* name;
    Vector3 position;
    bool drawn;
};

// The camera is at z = -10 looking along +Z with the default 60-degree field of view, near 0.3 and far 1000.
TEST_F(RenderSystem, FrustumCullingKeepsWhatTheCameraCanSee) {
    AddCamera();
    // The far plane lies at z = -10 + 1000 = 990, so the box at 1200 is beyond it. The box at x =
    // -3.4 reaches from -3.9 to -2.9, which makes its extent count and not just its centre.
    const CullCase cases[] = {
        {"in front", {0.0f, 0.0f, 0.0f}, true},
        {"behind", {0.0f, 0.0f, -20.0f}, false},
        {"far off to the side", {40.0f, 0.0f, 0.0f}, false},
        {"far above", {0.0f, 40.0f, 0.0f}, false},
        {"poking in across the left edge", {-3.4f, 0.0f, 0.0f}, true},
        {"beyond the far plane", {0.0f, 0.0f, 1200.0f}, false},
    };
    for (const CullCase& c : cases) {
        MeshRenderer& shape = AddShape(c.position);
        const RecordedFrame& frame = RenderFrame();
        EXPECT_EQ(InstanceCount(frame), c.drawn ? 1 : 0) << c.name;
        EXPECT_EQ(system_.LastFrameStats().culledRenderers, c.drawn ? 0 : 1) << c.name;
        // Each case needs the scene to itself. A shape left behind would add to the instance or
        // culled count of the next case.
        DestroyImmediate(shape.GetSceneObject());
    }
}

TEST_F(RenderSystem, RenderersShareOneDrawCallPerMeshAndLightingMode) {
    AddCamera();
    const PrimitiveType shapes[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cone};
    // Three shapes times two lighting modes make the six draws expected below. As 10 and 3 share
    // no factor, the i % 10 flag falls on each shape in turn: i = 0 is a box, 10 a sphere, 20 a
    // cone. The seven colours must not split a batch, since colour is stored per instance.
    for (int i = 0; i < 1500; ++i) {
        const Material material{{static_cast<float>(i % 7) / 7.0f, 0.5f, 0.5f, 1.0f}, i % 10 == 0};
        // Spreads the shapes over x from -3.0 to 2.8 and y from -2.5 to 2.4, at a distance of 15
        // from the camera, so that none is culled and the count stays at 1500.
        AddShape({static_cast<float>(i % 30) * 0.2f - 3.0f, static_cast<float>(i / 30) * 0.1f - 2.5f, 5.0f},
                 shapes[i % 3], material);
    }

    const RecordedFrame& frame = RenderFrame();

    EXPECT_EQ(InstanceCount(frame), 1500);
    EXPECT_EQ(frame.meshDraws.size(), 6u);
    EXPECT_EQ(system_.LastFrameStats().drawCalls, 6);
    EXPECT_EQ(system_.LastFrameStats().visibleRenderers, 1500);
}

TEST_F(RenderSystem, CullingMaskLeavesOutObjectsOfOtherLayers) {
    // Bit n of the mask stands for layer n, so 1u << 3 admits layer 3 and leaves out layer 5.
    AddCamera().SetCullingMask(1u << 3);
    AddShape({0.0f, 0.0f, 0.0f}).GetSceneObject().SetLayer(3);
    AddShape({1.0f, 0.0f, 0.0f}).GetSceneObject().SetLayer(5);

    const RecordedFrame& frame = RenderFrame();

    ASSERT_EQ(InstanceCount(frame), 1);
    // Row 0, column 3 of the matrix holds the x translation. Zero identifies the shape on layer 3;
    // the other one stands at x = 1.
    EXPECT_FLOAT_EQ(frame.meshDraws[0].instances[0].localToWorld.At(0, 3), 0.0f);
}

TEST_F(RenderSystem, TheFirstRunningVolumeGradesTheFrameAndSetsTheFog) {
    AddCamera();
    EXPECT_EQ(RenderFrame().profile, PostProcessProfile{}) << "no volume: neutral";

    PostProcessProfile misty;
    misty.saturation = -0.5f;
    misty.fogColor = Color::Blue();
    misty.fogDensity = 0.05f;
    PostProcessProfile red;
    red.tint = Color::Red();
    PostProcessVolume& first = scene_.CreateObject("volume").AddComponent<PostProcessVolume>(misty);
    // A second volume is present to show that profiles are not blended: the frame's profile must
    // equal the first one entirely.
    scene_.CreateObject("second").AddComponent<PostProcessVolume>(red);

    const RecordedFrame& frame = RenderFrame();
    EXPECT_EQ(frame.profile, misty);
    // Fog is part of the volume's profile but reaches the device through each camera's lighting,
    // so it is checked in both places.
    EXPECT_EQ(frame.cameras[0].lighting.fogColor, Color::Blue());
    EXPECT_FLOAT_EQ(frame.cameras[0].lighting.fogDensity, 0.05f);

    first.SetProfile(red);
    EXPECT_EQ(RenderFrame().profile, red) << "a swapped profile shows in the next frame";
}

TEST_F(RenderSystem, TheFirstRunningLightLightsTheFrame) {
    AddCamera();
    EXPECT_EQ(RenderFrame().cameras[0].lighting.lightColor, Color::Black()) << "no light: ambient only";

    SceneObject& sun = scene_.CreateObject("sun");
    // A pitch of 90 degrees turns the light's forward axis from +Z to straight down, the direction
    // expected below.
    sun.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Light& light = sun.AddComponent<Light>();
    light.SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    light.SetIntensity(2.0f);
    light.SetAmbientColor(Color::Gray());
    // A second light, which must not add to the first or replace it.
    scene_.CreateObject("moon").AddComponent<Light>().SetIntensity(0.1f);

    const Lighting lighting = RenderFrame().cameras[0].lighting;

    EXPECT_TRUE(Near(lighting.lightDirection, Vector3::Down(), 1e-5f));
    // The colour arrives already multiplied by the intensity of 2, alpha included: 0.5 becomes
    // 1.0, 0.25 becomes 0.5 and the alpha 1.0 becomes 2.0.
    EXPECT_EQ(lighting.lightColor, (Color{2.0f, 1.0f, 0.5f, 2.0f}));
    EXPECT_EQ(lighting.ambientColor, Color::Gray());
}

TEST_F(RenderSystem, OverlaysDrawBeforeOrAfterPostProcessingUntilDisposed) {
    AddCamera();
    // The callbacks hold this array by reference, so it has to outlive the frames that run them.
    // Its contents do not matter, as only the order of the calls is checked.
    const ScreenVertex quad[4] = {};
    const auto drawQuad = [&quad](IRenderDevice& device) { device.DrawScreenQuads({}, quad, std::nullopt); };
    // The late overlay is added first, so the order seen below must come from the stage and not
    // from registration.
    DisposablePtr late = system_.AddOverlay(OverlayStage::AfterPostProcess, drawQuad);
    DisposablePtr early = system_.AddOverlay(OverlayStage::BeforePostProcess, drawQuad);

    using enum DeviceCall;
    EXPECT_EQ(RenderFrame().calls, (std::vector<DeviceCall>{BeginFrame, BeginCamera, DrawScreenQuads,
                                                            PostProcess, DrawScreenQuads, EndFrame}));

    // Disposing the handle removes that overlay alone; the one after post-processing still draws.
    early->Dispose();
    EXPECT_EQ(RenderFrame().calls,
              (std::vector<DeviceCall>{BeginFrame, BeginCamera, PostProcess, DrawScreenQuads, EndFrame}));
}

TEST_F(RenderSystem, RenderersWithASilhouetteDrawAfterTheOthersTheirSilhouettesFirst) {
    AddCamera();
    Material hero{Color::Red(), false};
    hero.silhouette = {1.0f, 1.0f, 1.0f, 0.4f};
    // The hero's box is added before the plain shapes and still has to be drawn after them. A
    // silhouette shows where nearer surfaces hide its renderer, so those surfaces must be in the
    // depth buffer first.
    AddShape({0.0f, 0.0f, 0.0f}, PrimitiveType::Box, hero);
    AddShape({1.0f, 0.0f, 0.0f}, PrimitiveType::Box);
    AddShape({2.0f, 0.0f, 0.0f}, PrimitiveType::Sphere);
    AddShape({3.0f, 0.0f, 0.0f}, PrimitiveType::Sphere, hero);

    const RecordedFrame& frame = RenderFrame();

    // Both of the hero's silhouettes come before either of its shapes, so neither silhouettes the other.
    using enum DeviceCall;
    EXPECT_EQ(frame.calls,
              (std::vector<DeviceCall>{BeginFrame, BeginCamera, DrawMeshes, DrawMeshes, DrawSilhouettes,
                                       DrawSilhouettes, DrawMeshes, DrawMeshes, PostProcess, EndFrame}));
    ASSERT_EQ(frame.silhouetteDraws.size(), 2u);
    ASSERT_EQ(frame.silhouetteDraws[0].instances.size(), 1u);
    EXPECT_EQ(frame.silhouetteDraws[0].instances[0].color, hero.silhouette);
    // Draws 0 and 1 are the plain shapes, 2 and 3 the hero's.
    ASSERT_EQ(frame.meshDraws.size(), 4u);
    // For a mesh without a rim light the instance colour is expected to have alpha 0, so this
    // channel must not be read as opacity.
    EXPECT_EQ(frame.meshDraws[2].instances.at(0).color, (Color{1.0f, 0.0f, 0.0f, 0.0f}))
        << "the hero itself, last, no rim";
    // Both boxes share a mesh and a lighting mode, but one batch could not be drawn both before
    // and after the silhouettes.
    EXPECT_EQ(frame.meshDraws[0].instances.size(), 1u) << "the plain box batches apart from the hero";
    // Silhouettes count as draw calls too: four mesh draws and two silhouette draws.
    EXPECT_EQ(system_.LastFrameStats().drawCalls, 6);
}

TEST_F(RenderSystem, BlobShadowsLieOnTheGroundAndFadeAsTheObjectRises) {
    AddCamera();
    SceneObject& hero = scene_.CreateObject("hero");
    BlobShadow& shadow = hero.AddComponent<BlobShadow>();
    shadow.SetRadius(0.8f);
    shadow.SetOpacity(0.6f);
    shadow.SetFadeHeight(2.0f);
    hero.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});

    const RecordedFrame& grounded = RenderFrame();
    ASSERT_EQ(grounded.sprites.size(), 1u);
    // Copied, because the next RenderFrame may overwrite the recorded frame.
    const SpriteInstance disc = grounded.sprites[0];
    EXPECT_NEAR(disc.center.x, 1.0f, 1e-5f);
    // The tolerance leaves room for a small lift that keeps the disc off the ground surface.
    EXPECT_NEAR(disc.center.y, 0.0f, 0.05f);
    EXPECT_NEAR(disc.center.z, 2.0f, 1e-5f);
    // The axes are half extents along world X and Z, each as long as the radius, so the disc lies
    // flat.
    EXPECT_TRUE(Near(disc.axisX, {0.8f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(disc.axisY, {0.0f, 0.0f, 0.8f}));
    EXPECT_FLOAT_EQ(disc.color.a, 0.6f);

    hero.GetTransform().SetPosition({1.0f, 1.0f, 2.0f});
    const RecordedFrame& jumping = RenderFrame();
    ASSERT_EQ(jumping.sprites.size(), 1u);
    // The object is at half the fade height, which leaves half the opacity: 0.6 * (1 - 1.0 / 2.0)
    // = 0.3.
    EXPECT_FLOAT_EQ(jumping.sprites[0].color.a, 0.3f);
    // The object has risen to y = 1, but its shadow stays on the ground.
    EXPECT_NEAR(jumping.sprites[0].center.y, 0.0f, 0.05f);

    // Above the fade height of 2 no sprite is submitted at all, rather than one with zero alpha.
    hero.GetTransform().SetPosition({1.0f, 2.5f, 2.0f});
    EXPECT_TRUE(RenderFrame().sprites.empty());
}

// The player walks on the ground plane at 0 with a shadow whose ground is the navigation mesh's height.
TEST_F(RenderSystem, BlobShadowsShowUnderFeetJustBelowTheGroundButNotUnderParkedObjects) {
    AddCamera();
    SceneObject& hero = scene_.CreateObject("hero");
    BlobShadow& shadow = hero.AddComponent<BlobShadow>();
    shadow.SetOpacity(0.45f);
    // The ground is set slightly above the feet, which stand at 0. Being 0.03 below it must
    // neither hide the shadow nor change its opacity.
    shadow.SetGroundHeight(0.03f);

    hero.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    const RecordedFrame& standing = RenderFrame();
    ASSERT_EQ(standing.sprites.size(), 1u);
    EXPECT_FLOAT_EQ(standing.sprites[0].color.a, 0.45f);
    // The disc has to lie strictly above the ground height, not at the height of the feet.
    EXPECT_GT(standing.sprites[0].center.y, 0.03f);

    // An object this far below the ground counts as parked out of sight and gets no shadow.
    hero.GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
    EXPECT_TRUE(RenderFrame().sprites.empty());
}

TEST_F(RenderSystem, ParticlesAreDrawnFacingTheCamera) {
    sixages::Camera& camera = AddCamera();
    // The camera is turned on two axes so that sprites merely aligned with the world axes would
    // fail the checks below.
    camera.GetTransform().SetEulerAngles({30.0f, 45.0f, 0.0f});
    ParticleSettings settings;
    // Keeps the effect from starting by itself, so the three particles emitted by hand are the
    // only ones.
    settings.playOnAwake = false;
    settings.startSize = 0.5f;
    ParticleSystem& effect = scene_.CreateObject("sparks").AddComponent<ParticleSystem>(settings);
    effect.Emit(3);

    const RecordedFrame& frame = RenderFrame();

    ASSERT_EQ(frame.sprites.size(), 3u);
    const Vector3 forward = camera.GetTransform().Forward();
    for (const SpriteInstance& sprite : frame.sprites) {
        // Both axes must be perpendicular to the view direction, which makes the sprite's plane
        // face the camera.
        EXPECT_NEAR(Vector3::Dot(sprite.axisX, forward), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(sprite.axisY, forward), 0.0f, 1e-5f);
        // The axes are half extents: a start size of 0.5 gives a length of 0.25.
        EXPECT_NEAR(sprite.axisX.Magnitude(), 0.25f, 1e-5f);
    }
    // Calls 0 and 1 begin the frame and the camera; with no meshes in the scene, the sprites come
    // next.
    EXPECT_EQ(frame.calls[2], DeviceCall::DrawSprites);
}

TEST_F(RenderSystem, ScreenshotsNeedADeviceWithPixels) {
    AddCamera();
    // A frame is rendered first, so the exception comes from the device having no pixels and not
    // from a lack of any frame.
    RenderFrame();
    EXPECT_THROW(system_.SaveScreenshot(::testing::TempDir() + "never.png"), std::runtime_error);
}

TEST(RenderDevices, HeadlessRunsGetTheNullDeviceAtTheWindowSize) {
    const std::unique_ptr<IRenderDevice> device =
        CreateRenderDevice(true, WindowOptions{"t", 320, 200, false});

    // The cast gives null for any other device type, so this checks the concrete class that was
    // chosen.
    EXPECT_NE(dynamic_cast<NullRenderDevice*>(device.get()), nullptr);
    EXPECT_EQ(device->PixelSize(), (ScreenSize{320, 200}));
}

}  // namespace
}  // namespace sixages
