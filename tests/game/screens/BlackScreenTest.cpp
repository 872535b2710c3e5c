// The project's black screen, driven by SignalBlackScreen on the project context's bus as the pop-ups and
// the scene changes fire it, through the engine's frames.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "LevelFlowFixture.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {
namespace {

// The completion callback captures the fixture and raises its counter, so one test can run several
// fades and check that each completed once.
class BlackScreen : public LevelFlowFixture {
protected:
    // Opens the black screen and fires the fade; `done` counts its completions.
    void Fade(bool isShow, float duration, Color color) {
        SignalBus& bus = ProjectContext::Get().GetContainer().GetSignalBus();
        SignalExtensions::OpenWindow<BlackScreenWindow>(bus, EWindowLayer::Project);
        bus.Fire(SignalBlackScreen(
            isShow, [this] { ++done; }, duration, color));
    }
    UiImage& Image() const { return Project<BlackScreenView>()->Image(); }
    // Frames until the fade completes; the seconds it took.
    float SecondsToComplete() {
        // Waiting for a change, not for a fixed count, lets this be called after every fade. If
        // the completion never comes, the loop stops after 600 frames and returns 600 * kFrame
        // instead of hanging.
        const int before = done;
        int frames = 0;
        while (done == before && frames < 600) {
            Frames(1);
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }
    int done = 0;
};

// The duration is what the signal asks for and the seconds are what the fade should take. They
// differ for 0, which gives a fade of 0.2 seconds.
struct FadeCase {
    float duration;
    float seconds;
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter, instead of
// printing raw bytes.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << "Duration " << c.duration;
}

class BlackScreenFades : public BlackScreen, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(BlackScreenFades, ClearsFromBlackOverTheDurationAndCloses) {
    Fade(false, GetParam().duration, kKeepColor);
    EXPECT_EQ(ProjectWindows(), 1u);
    EXPECT_FLOAT_EQ(Image().Alpha(), 1.0f) << "black at once";
    const float took = SecondsToComplete();
    // Time is counted in whole frames, so a fade that ends between two frames is seen at the next
    // one. One and a half frames of tolerance allow for that.
    EXPECT_NEAR(took, GetParam().seconds, 1.5f * kFrame);
    EXPECT_EQ(ProjectWindows(), 0u);
    EXPECT_FALSE(Project<BlackScreenView>()->IsShow());
}

INSTANTIATE_TEST_SUITE_P(BlackScreen, BlackScreenFades,
                         ::testing::Values(FadeCase{0.0f, 0.2f}, FadeCase{0.5f, 0.5f}, FadeCase{1.5f, 1.5f}),
                         [](const auto& info) { return "Duration" + std::to_string(info.index); });

TEST_F(BlackScreen, AColouredShowStaysOpenAndAClearingFadeEndsBlack) {
    const Color red{0.8f, 0.1f, 0.1f, 1.0f};
    Fade(true, 0.2f, red);
    EXPECT_FLOAT_EQ(Image().Alpha(), 0.0f) << "clear at once";
    SecondsToComplete();
    EXPECT_EQ(Image().GetColor(), red);
    EXPECT_EQ(ProjectWindows(), 1u) << "a darkening fade leaves the black screen open";
    // The green given here shows at neither end: the image starts from the red left by the first
    // fade, at full alpha, and holds plain black once the fade is over.
    Fade(false, 0.2f, Color{0.1f, 0.9f, 0.1f, 1.0f});
    EXPECT_EQ(Image().GetColor(), (Color{red.r, red.g, red.b, 1.0f})) << "a clearing fade keeps the colour";
    SecondsToComplete();
    EXPECT_EQ(Image().GetColor(), Color::Black());
    EXPECT_EQ(done, 2);
}

TEST_F(BlackScreen, TakesThePointerWhileItShows) {
    Fade(true, 0.2f, kKeepColor);
    SecondsToComplete();
    // The whole screen: nothing under it can be pressed while the screen is dark.
    Canvas::UpdateLayouts();
    // The points lie five units inside two opposite corners and at the centre of a 540 by 960
    // area: 540 / 2 = 270 and 960 - 5 = 955.
    for (const Vector2 at : {Vector2{5.0f, 5.0f}, Vector2{270.0f, 480.0f}, Vector2{535.0f, 955.0f}}) {
        PointerEventData data;
        data.position = at;
        const auto hits = EventSystem::Main().RaycastAll(data);
        ASSERT_FALSE(hits.empty());
        // Objects underneath may be hit as well. What counts is that the black image comes first.
        EXPECT_EQ(hits.front().gameObject.Get(), &Image().GetSceneObject());
    }
}

}  // namespace
}  // namespace sixages::game
