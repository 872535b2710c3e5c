/*
 * Checks how a camera turns world points into screen points and how its setters limit bad values.
 * The fixture puts one camera in a scene, and the tests move it or change its lens, then project
 * points onto a portrait screen. Screen x runs right and y runs up from the bottom left in pixels,
 * while z is the distance along the view direction, negative behind the camera.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

constexpr ScreenSize kPortrait{540, 960};

// The fixture hides the component of the same name, which is why the component is written
// sixages::Camera.
class Camera : public ::testing::Test {
protected:
    Scene scene_{"test"};
    // Initialised from scene_, so it must stay declared after it.
    sixages::Camera& camera_ = scene_.CreateObject("camera").AddComponent<sixages::Camera>();
};

struct ScreenCase {
    const char* name;
    Vector3 world;
    Vector3 screen;
};

// The camera sits at the origin looking along +Z with the default 60-degree vertical field of view.
TEST_F(Camera, WorldToScreenPointPlacesPointsByTheirDirection) {
    // Half the visible height at distance 10: tan(30°) * 10 is about 5.77. Times the aspect 0.5625
    // it gives a half width of about 3.25, so half of that lands at 270 + 135 = 405.
    const float edge = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    const float aspect = 540.0f / 960.0f;
    const ScreenCase cases[] = {
        {"straight ahead", {0.0f, 0.0f, 10.0f}, {270.0f, 480.0f, 10.0f}},
        {"on the top edge", {0.0f, edge, 10.0f}, {270.0f, 960.0f, 10.0f}},
        {"on the left edge", {-edge * aspect, 0.0f, 10.0f}, {0.0f, 480.0f, 10.0f}},
        {"half way to the right edge", {edge * aspect * 0.5f, 0.0f, 10.0f}, {405.0f, 480.0f, 10.0f}},
    };
    for (const ScreenCase& c : cases) {
        EXPECT_TRUE(Near(camera_.WorldToScreenPoint(c.world, kPortrait), c.screen, 0.05f)) << c.name;
    }
    EXPECT_LT(camera_.WorldToScreenPoint({0.0f, 0.0f, -5.0f}, kPortrait).z, 0.0f) << "behind the camera";
}

// The game's camera hangs 15 units up with Euler (90, 0, 0); world +Z must be the top of the screen, as
// the joystick maps screen up to world +Z.
TEST_F(Camera, LookingStraightDownPutsWorldForwardAtTheTopOfTheScreen) {
    camera_.GetTransform().SetPosition({0.0f, 15.0f, 0.0f});
    camera_.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});

    const Vector3 below = camera_.WorldToScreenPoint(Vector3::Zero(), kPortrait);
    const Vector3 ahead = camera_.WorldToScreenPoint({0.0f, 0.0f, 3.0f}, kPortrait);
    const Vector3 right = camera_.WorldToScreenPoint({3.0f, 0.0f, 0.0f}, kPortrait);

    EXPECT_TRUE(Near(below, {270.0f, 480.0f, 15.0f}, 0.05f));
    EXPECT_NEAR(ahead.x, 270.0f, 0.05f);
    EXPECT_GT(ahead.y, 480.0f);
    EXPECT_GT(right.x, 270.0f);
    EXPECT_NEAR(right.y, 480.0f, 0.05f);
}

TEST_F(Camera, WiderFieldOfViewShowsThingsSmaller) {
    // Two units up at distance 10 projects to y of about 646 at 60 degrees and about 617 at 70,
    // nearer the centre line at 480.
    const Vector3 point{0.0f, 2.0f, 10.0f};
    const float at60 = camera_.WorldToScreenPoint(point, kPortrait).y;
    camera_.SetFieldOfView(70.0f);
    const float at70 = camera_.WorldToScreenPoint(point, kPortrait).y;

    EXPECT_LT(at70, at60);
    EXPECT_GT(at70, 480.0f);
}

TEST_F(Camera, SettersKeepTheProjectionUsable) {
    // The angle is held to 1..179 degrees, because the tangent of half the angle is zero at 0 and
    // unbounded at 180.
    camera_.SetFieldOfView(0.0f);
    EXPECT_EQ(camera_.FieldOfView(), 1.0f);
    camera_.SetFieldOfView(500.0f);
    EXPECT_EQ(camera_.FieldOfView(), 179.0f);
    camera_.SetNearClipPlane(-1.0f);
    EXPECT_GT(camera_.NearClipPlane(), 0.0f);

    // Restores a normal angle so that only the far plane, now nearer than the near plane, is out
    // of order.
    camera_.SetFieldOfView(60.0f);
    camera_.SetFarClipPlane(camera_.NearClipPlane() * 0.5f);
    const Vector3 screen = camera_.WorldToScreenPoint({0.0f, 0.0f, 10.0f}, kPortrait);
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}

}  // namespace
}  // namespace sixages
