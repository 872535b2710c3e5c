// The HUD's edge marker in the running game scene: hidden while a needed resource is on the screen, at the
// edge towards the nearest one when none is, and gone once the level needs no more.
#include <gtest/gtest.h>

#include <optional>

#include "LevelFlowFixture.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/hud/EdgeMarker.h"
#include "game/simulation/ILinkable.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"

namespace sixages::game {
namespace {

struct EdgeCase {
    const char* what;
    Vector3 projected;
    std::optional<Vector2> expected;
};

TEST(EdgePoint, OnTheScreenNoneElseTheSafeAreasEdgeTowardsTheTarget) {
    const Vector2 screen{1000, 2000};
    const Rect safe{0, 100, 1000, 1800};  // centre (500, 1000)
    const EdgeCase cases[] = {
        {"on the screen", {300, 700, 5}, std::nullopt},
        {"to the right", {3000, 1000, 5}, Vector2{900, 1000}},
        {"far above", {500, 9000, 5}, Vector2{500, 1800}},
        {"below and left, the taller side decides", {-500, 0, 5}, Vector2{100, 600}},
        {"behind the camera, turned back", {200, 1000, -5}, Vector2{900, 1000}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Vector2> at = EdgePoint(c.projected, screen, safe, 100.0f);
        ASSERT_EQ(at.has_value(), c.expected.has_value());
        if (at) {
            EXPECT_NEAR(at->x, c.expected->x, 1e-3f);
            EXPECT_NEAR(at->y, c.expected->y, 1e-3f);
        }
    }
}

class EdgeMarker : public LevelFlowFixture {
protected:
    SceneObject& Marker() const { return Game<EdgeMarkerView>()->Marker().GetSceneObject(); }
    // Every resource in play moves far to the east of the player.
    void SendResourcesEast() {
        for (Entity pickable :
             Game<World>()->GetFilter<Inc<PickableComponent, LinkComponent>, Exc<IsAvailable>>().Each()) {
            Transform& t = pickable.Get<LinkComponent>().View->GetTransform();
            t.SetPosition(t.Position() + Vector3{500.0f, 0.0f, 0.0f});
        }
    }
};

TEST_F(EdgeMarker, PointsAtTheNearestNeededResourceWhenNoneIsOnTheScreen) {
    Start();
    PressOk();
    Frames(2);
    EXPECT_FALSE(Marker().ActiveSelf()) << "the level's first resources lie around the player, in sight";
    SendResourcesEast();
    Frames(1);
    ASSERT_TRUE(Marker().ActiveSelf());
    const Vector3 at = RectTransform::Of(Marker()).WorldCenter();
    const Vector2 screen = Canvas::ScreenSize();
    EXPECT_GT(at.x, screen.x * 0.75f) << "at the right edge";
    EXPECT_LT(at.x, screen.x);
    Collect(10);  // the quest's resources are in
    Frames(1);
    EXPECT_FALSE(Marker().ActiveSelf());
}

}  // namespace
}  // namespace sixages::game
