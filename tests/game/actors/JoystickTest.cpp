/*
 * Drives the joystick's view and controller through fired SignalJoystick signals and checks where
 * two images, Ring and Knob, end up and whether they show. The fixture declares the signal, binds
 * and initialises the pair under a HUD canvas and shows the view before a test body runs. Tests
 * then go through Fire, which lays the canvases out again before any position is read. The screen
 * size is static state shared with other tests, so it is put back after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ActorsTestSupport.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/actors/JoystickViewController.h"
#include "game/simulation/signals/GameSignals.h"

namespace sixages::game {
namespace {

// The game's joystick (assets/prefabs/ui/Joystick) under the HUD canvas, bound with its controller as
// the HUD binds it.
class Joystick : public ::testing::Test {
protected:
    // Runs before any fixture is constructed, which matters because the canvas member is already
    // made in the constructor, earlier than SetUp.
    static void SetUpTestSuite() { RegisterActorsTestTypes(); }
    void SetUp() override {
        container.GetSignalBus().Declare<SignalJoystick>();
        UiBindExtensions::BindUiView<JoystickViewController, JoystickView>(
            container, gameTemplates.Load("ui/Joystick"), &canvas.GetTransform(), false);
        container.Resolve<JoystickViewController>()->Initialize();
        view = container.Resolve<JoystickView>().get();
        view->Show();
    }
    void TearDown() override { Canvas::SetScreenSize({540, 960}); }

    void Fire(const SignalJoystick& signal) {
        container.GetSignalBus().Fire(signal);
        Canvas::UpdateLayouts();
    }
    SceneObject& Part(const std::string& name) { return *view->GetSceneObject().Find(name); }
    Vector2 CentreOf(const std::string& name) {
        const Vector3 centre = RectTransform::Of(Part(name)).WorldCenter();
        return {centre.x, centre.y};
    }
    bool Visible(const std::string& name) { return Part(name).GetComponent<UiImage>()->Enabled(); }

    // Declaration order matters: the canvas initialiser uses the scene and the templates, so both
    // come first. The container is destroyed before all three, as members go in reverse order. The
    // view pointer owns nothing and is set in SetUp.
    Scene scene{"JoystickTest"};
    PrefabLibrary gameTemplates{SIXAGES_ASSETS_DIR};
    SceneObject& canvas = MakeHudCanvas(scene, gameTemplates);
    Container container;
    JoystickView* view = nullptr;
};

TEST_F(Joystick, StartsHidden) {
    EXPECT_FALSE(Visible("Ring"));
    EXPECT_FALSE(Visible("Knob"));
}

struct Screen {
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing parameter as, for
// example, 800x600 instead of raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

class JoystickOnScreens : public Joystick, public ::testing::WithParamInterface<Screen> {};

// The canvas scales with the screen, so a touch's pixels become canvas units by its scale factor.
TEST_P(JoystickOnScreens, ScreenCoordinatesPutTheRingAtTheTouchAndTheKnobBesideIt) {
    const Vector2 screen{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    Canvas::SetScreenSize(screen);
    // On a 540 x 960 screen the touch is at (162, 672) and the knob at (162, 692). The signal
    // takes the knob's position before the ring's, so swapping the two would exchange the images.
    const Vector2 touch{screen.x * 0.3f, screen.y * 0.7f};
    const Vector2 knob = touch + Vector2{0, 20};
    Fire(SignalJoystick(true, knob, touch));
    EXPECT_TRUE(Visible("Ring"));
    EXPECT_TRUE(Visible("Knob"));
    EXPECT_TRUE(Vector2::Approximately(RectTransform::Of(Part("Ring")).AnchoredPosition(),
                                       touch / canvas.GetComponent<Canvas>()->ScaleFactor(), 1e-3f));
    // World centres are in screen pixels, unlike the anchored position above, so they are compared
    // with the touch undivided.
    EXPECT_TRUE(Vector2::Approximately(CentreOf("Ring"), touch, 1e-3f))
        << CentreOf("Ring").x << ", " << CentreOf("Ring").y;
    EXPECT_TRUE(Vector2::Approximately(CentreOf("Knob"), knob, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, JoystickOnScreens,
                         ::testing::Values(Screen{540, 960}, Screen{1080, 1920}, Screen{800, 600},
                                           Screen{333, 777}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The release carries zero positions, yet the images must keep the places from the press: the ring
// stays at (100, 100) and does not jump to the origin.
TEST_F(Joystick, AReleaseHidesBothImagesWhereTheyWere) {
    Fire(SignalJoystick(true, {120, 100}, {100, 100}));
    Fire(SignalJoystick(false, {}, {}));
    EXPECT_FALSE(Visible("Ring"));
    EXPECT_FALSE(Visible("Knob"));
    EXPECT_TRUE(Vector2::Approximately(CentreOf("Ring"), {100, 100}, 1e-3f));
    EXPECT_TRUE(Vector2::Approximately(CentreOf("Knob"), {120, 100}, 1e-3f));
}

// The missing-subscriber report serves as proof here: its text stays empty while something still
// listens, and names the signal once the destroyed view has unsubscribed.
TEST_F(Joystick, TheViewStopsListeningWhenItsObjectIsDestroyed) {
    Destroy(view->GetSceneObject());
    ProcessDestroyed();
    std::string report;
    container.GetSignalBus().SetMissingSubscriberReporter([&](const std::string& text) { report = text; });
    container.GetSignalBus().Fire(SignalJoystick(true, {1, 1}, {1, 1}));
    EXPECT_NE(report.find("SignalJoystick"), std::string::npos) << "nobody listens any more";
}

}  // namespace
}  // namespace sixages::game
