/*
 * Checks how pointer input ends up as event entities in the world, at two levels. The first
 * fixture calls the controller's action methods directly; the second loads the touchpad prefab
 * under the HUD canvas and sends input events through the event system, so the view and the drag
 * threshold take part. Both read their results from the world, by filtering on the component that
 * a handled event leaves there. The event system and the screen size are reached through statics,
 * so the second fixture sets them up for each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ActorsTestSupport.h"
#include "engine/core/InputEvent.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/TouchpadViewController.h"
#include "game/simulation/components/InputComponents.h"

namespace sixages::game {
namespace {

class TouchpadController : public ::testing::Test {
protected:
    template <class T>
    Filter& Entities() {
        return world->GetFilter<Inc<T>>();
    }

    std::shared_ptr<World> world = std::make_shared<World>();
    // Built from the world above, so it has to be declared after it.
    TouchpadViewController controller{world};
};

TEST_F(TouchpadController, DragsReachTheWorldEvenBeforeActivation) {
    controller.OnDragAction(PointerAt({30, 40}, {5, -2}));
    // An assertion rather than an expectation, because GetEntity(0) below needs an entity to be
    // there.
    ASSERT_EQ(Entities<PointerDragComponent>().GetEntitiesCount(), 1);
    const Entity drag = Entities<PointerDragComponent>().GetEntity(0);
    EXPECT_EQ(drag.Get<PointerDragComponent>().Position, (Vector2{30, 40}));
    EXPECT_EQ(drag.Get<PointerDragComponent>().Delta, (Vector2{5, -2}));
    EXPECT_EQ(drag.ComponentsCount(), 1) << "one event entity per event";
}

TEST_F(TouchpadController, PressesAndReleasesWaitForActivation) {
    controller.OnPointerDownAction(PointerAt({1, 2}));
    controller.OnPointerUpAction(PointerAt({3, 4}));
    // Counts all entities of the world, so an event stored under another component would show up
    // too.
    EXPECT_EQ(world->GetEntitiesCount(), 0);

    controller.SetActive(true);
    controller.OnPointerDownAction(PointerAt({1, 2}));
    controller.OnPointerUpAction(PointerAt({3, 4}));
    ASSERT_EQ(Entities<PointerDownComponent>().GetEntitiesCount(), 1);
    ASSERT_EQ(Entities<PointerUpComponent>().GetEntitiesCount(), 1);
    EXPECT_EQ(Entities<PointerDownComponent>().GetEntity(0).Get<PointerDownComponent>().Position,
              (Vector2{1, 2}));
    EXPECT_EQ(Entities<PointerUpComponent>().GetEntity(0).Get<PointerUpComponent>().Position,
              (Vector2{3, 4}));
    // Four calls were made but only the two after activation count: the earlier press and release
    // were dropped, not held back for later.
    EXPECT_EQ(world->GetEntitiesCount(), 2);
}

// The touch surface of the game's HUD, bound with its controller as the HUD binds it, under the HUD canvas,
// fed through the event system.
class TouchSurface : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterActorsTestTypes(); }
    void SetUp() override {
        EventSystem::Main().Reset();
        Canvas::SetScreenSize({540, 960});
        // The controller works on a world, so this binding has to be in place before the
        // controller is resolved below.
        container.BindInterfacesAndSelf<World>().FromInstance(world);
        UiBindExtensions::BindUiView<TouchpadViewController, TouchpadView>(
            container, gameTemplates.Load("ui/Touchpad"), &canvas.GetTransform(), false);
        controller = container.Resolve<TouchpadViewController>();
        controller->Initialize();
        container.Resolve<TouchpadView>()->Show();
    }
    void TearDown() override { EventSystem::Main().Reset(); }

    void Send(InputEventKind kind, Vector2 position, Vector2 delta = {}) {
        InputEvent event;
        event.kind = kind;
        event.position = position;
        event.delta = delta;
        EventSystem::Main().Process(event);
    }
    template <class T>
    std::vector<T> All() {
        std::vector<T> out;
        // Copies each component out, so the tests compare plain values without holding on to
        // entities.
        for (Entity e : world->GetFilter<Inc<T>>().Each()) out.push_back(e.Get<T>());
        return out;
    }

    Scene scene{"TouchSurfaceTest"};
    PrefabLibrary gameTemplates{SIXAGES_ASSETS_DIR};
    // Uses the scene and the prefab library, so it must stay declared after both.
    SceneObject& canvas = MakeHudCanvas(scene, gameTemplates);
    std::shared_ptr<World> world = std::make_shared<World>();
    Container container;
    std::shared_ptr<TouchpadViewController> controller;
};

TEST_F(TouchSurface, APressAnywhereDragsAndReleasesThroughTheController) {
    controller->SetActive(true);
    Send(InputEventKind::PointerDown, {500, 20});
    // The caller supplies the delta: from (500, 20) to (530, 60) is (30, 40), a move 50 units
    // long.
    Send(InputEventKind::PointerMove, {530, 60}, {30, 40});
    Send(InputEventKind::PointerUp, {530, 60});
    ASSERT_EQ(All<PointerDownComponent>().size(), 1u);
    EXPECT_EQ(All<PointerDownComponent>()[0].Position, (Vector2{500, 20}));
    ASSERT_EQ(All<PointerDragComponent>().size(), 1u);
    EXPECT_EQ(All<PointerDragComponent>()[0].Position, (Vector2{530, 60}));
    EXPECT_EQ(All<PointerDragComponent>()[0].Delta, (Vector2{30, 40}));
    ASSERT_EQ(All<PointerUpComponent>().size(), 1u);
    EXPECT_EQ(All<PointerUpComponent>()[0].Position, (Vector2{530, 60}));
}

TEST_F(TouchSurface, MovesWithinTheDragThresholdAreNoDrags) {
    controller->SetActive(true);
    Send(InputEventKind::PointerDown, {100, 100});
    // This move is only 5 units long, (4, 3), and is not reported as a drag; the release is still
    // expected.
    Send(InputEventKind::PointerMove, {104, 103}, {4, 3});
    Send(InputEventKind::PointerUp, {104, 103});
    EXPECT_TRUE(All<PointerDragComponent>().empty()) << "a tap that jitters stays a tap";
    EXPECT_EQ(All<PointerUpComponent>().size(), 1u);
}

}  // namespace
}  // namespace sixages::game
