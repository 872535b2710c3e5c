// The slider: values, steps, the pointer with and without grabbing the handle, and turning its direction
// with its layout.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "game/ui_framework/CustomSlider.h"

namespace sixages::game::test {
namespace {

using enum DirectionSlider;

class Sliders : public UiFixture {
protected:
    // Ends the subscription while `reported`, which its handler writes to, still exists.
    ~Sliders() override { changes->Dispose(); }
    CustomSlider& slider = Panel("slider", {20, 100, 500, 60}).AddComponent<CustomSlider>();
    std::vector<float> reported;
    // Declared after `slider` and `reported`, because subscribing needs the first and the handler
    // fills the second.
    DisposablePtr changes =
        slider.onValueChanged().Subscribe([this](const float& v) { reported.push_back(v); });
};

TEST_F(Sliders, WholeNumbersRoundHalvesToEvenAndMovesStepAlongTheAxis) {
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    // 2.5 and 3.5 are both halves and go to the even neighbours 2 and 4; 12 and -1 are clamped to
    // the ends of the range 0 to 10.
    for (const auto& [set, stored] :
         std::vector<std::pair<float, float>>{{2.5f, 2.0f}, {3.5f, 4.0f}, {12.0f, 10.0f}, {-1.0f, 0.0f}}) {
        slider.SetValue(set);
        EXPECT_EQ(slider.value(), stored) << set;
    }
    // Drops the reports of the loop above, so the final list holds only the two moves.
    reported.clear();
    slider.SetValueWithoutNotify(5.0f);
    EXPECT_TRUE(reported.empty());
    slider.SetValue(5.0f);
    EXPECT_TRUE(reported.empty()) << "the same value changes nothing";
    // Moves go to the selected object, so the slider has to be selected before the arrow events
    // are sent.
    slider.Select();
    Send(Move(MoveDirection::Right));
    EXPECT_EQ(slider.value(), 6.0f) << "Automatic: a move along the axis always steps";
    // With the direction reversed the same Right arrow lowers the value, from 6 back to 5.
    slider.SetDirection(DirectionSlider::RightToLeft);
    Send(Move(MoveDirection::Right));
    EXPECT_EQ(slider.value(), 5.0f) << "reversed";
    EXPECT_EQ(reported, (std::vector<float>{6.0f, 5.0f}));
}

TEST_F(Sliders, APressJumpsToThePointerAndTheFillFollows) {
    RectTransform& fill =
        *Element("fill", {0, 0, 0, 60}, &slider.GetSceneObject()).GetComponent<RectTransform>();
    slider.SetFillRect(&fill);
    // The slider runs from x 20 to 520 and has no handle to grab, so the press sets (395 - 20) /
    // 500 = 0.75. The drag to 145 then gives 125 / 500 = 0.25.
    Send(PointerDown({395, 130}));
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill.AnchorMax().x, 0.75f, 1e-4f);
    Send(PointerMove({145, 130}, {-250, 0}));
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f) << "a drag follows at once";
    Send(PointerUp({145, 130}));
}

// A slider 500 x 60 centred on (270, 480) by its pivot, with a handle 40 wide across it, a fill from its
// start and a label 30 x 20 at (10, 5) from its bottom-left corner.
class SliderLayout : public UiFixture {
protected:
    SliderLayout() {
        auto& rect = *slider.GetSceneObject().GetComponent<RectTransform>();
        rect.SetPivot({0.5f, 0.5f});
        // The anchored position places the pivot, so it has to be set again once the pivot moves
        // to the middle; (270, 480) keeps the 500 x 60 rectangle where it was.
        rect.SetAnchoredPosition({270, 480});
        handle.SetAnchorMax({0, 1});
        handle.SetPivot({0.5f, 0.5f});
        // The handle's anchors stretch it over the slider's height and meet at one x, so 40 is its
        // width and 0 adds nothing to its height.
        handle.SetSizeDelta({40, 0});
        slider.SetHandleRect(&handle);
        fill.SetAnchorMax({0, 1});
        // With no size of its own the fill covers exactly the span between its anchors, so those
        // alone show the value.
        fill.SetSizeDelta({0, 0});
        slider.SetFillRect(&fill);
    }

    CustomSlider& slider = Panel("slider", {20, 450, 500, 60}).AddComponent<CustomSlider>();
    RectTransform& handle = *Panel("handle", {}, &slider.GetSceneObject()).GetComponent<RectTransform>();
    RectTransform& fill = *Element("fill", {}, &slider.GetSceneObject()).GetComponent<RectTransform>();
    RectTransform& label =
        *Element("label", {10, 5, 30, 20}, &slider.GetSceneObject()).GetComponent<RectTransform>();
};

struct GrabCase {
    const char* what;
    DirectionSlider direction;
    Vector2 press;
    Vector2 drag;
    // A press on the handle leaves 0.5 alone. One elsewhere jumps: x 145 is (145 - 20) / 500 =
    // 0.25, or 1 - 0.25 = 0.75 when reversed.
    float afterPress;  // the value, from 0.5
    // A drag adds its length over 500: 100 to the right turns 0.5 into 0.7, or 0.3 when reversed.
    // Even 4 units count, from 0.25 to 0.258, so no drag threshold delays the slider. Upside down
    // the slider spans y 230 to 730, and 255 gives 1 - 25 / 500 = 0.95.
    float afterDrag;
};

class SliderGrabs : public SliderLayout, public ::testing::WithParamInterface<GrabCase> {};

// At 0.5 the handle spans 250 to 290 across, or 460 to 500 upright (the slider turned with its layout).
TEST_P(SliderGrabs, APressOnTheHandleKeepsItsGrabAndOneElsewhereJumps) {
    const GrabCase& c = GetParam();
    // The layout is turned before the value is set and the pointer pressed, because the upright
    // cases aim at the slider's turned rectangle.
    slider.SetDirection(c.direction, true);
    slider.SetValueWithoutNotify(0.5f);
    Send(PointerDown(c.press));
    EXPECT_NEAR(slider.value(), c.afterPress, 1e-4f);
    Send(PointerMove(c.drag, {c.drag.x - c.press.x, c.drag.y - c.press.y}));
    EXPECT_NEAR(slider.value(), c.afterDrag, 1e-4f);
    Send(PointerUp(c.drag));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Grabs, SliderGrabs,
    ::testing::Values(
        GrabCase{"on the handle, dragged right", LeftToRight, {280, 480}, {380, 480}, 0.5f, 0.7f},
        GrabCase{"on the handle, dragged left", LeftToRight, {260, 480}, {110, 480}, 0.5f, 0.2f},
        GrabCase{"off the handle", LeftToRight, {145, 480}, {245, 480}, 0.25f, 0.45f},
        GrabCase{"under the drag threshold", LeftToRight, {145, 480}, {149, 480}, 0.25f, 0.258f},
        GrabCase{"reversed, on the handle", RightToLeft, {280, 480}, {380, 480}, 0.5f, 0.3f},
        GrabCase{"reversed, off the handle", RightToLeft, {145, 480}, {245, 480}, 0.75f, 0.55f},
        GrabCase{"upright, on the handle", BottomToTop, {270, 490}, {270, 590}, 0.5f, 0.7f},
        GrabCase{"upside down, off the handle", TopToBottom, {270, 355}, {270, 255}, 0.75f, 0.95f}),
    CaseName{});
// clang-format on

struct FlipCase {
    const char* what;
    DirectionSlider to;
    bool includeRectLayouts;
    Vector2 sliderSize;
    // A change of axis swaps x and y of the label's position and size: (10, 5) becomes (5, 10) and
    // 30 x 20 becomes 20 x 30. A reversal mirrors along the axis, so anchor and pivot go from 0 to
    // 1 and the offset changes sign, as in 10 to -10. TopToBottom does both and ends at (5, -10).
    Vector2 labelAnchor;  // both anchors
    Vector2 labelPivot;
    Vector2 labelPosition;
    Vector2 labelSize;
    Vector2 fillMin;
    // With the value 0.25, a reversed fill runs from 0.75 to 1. When the layouts are left alone, x
    // keeps the 0.25 of the old horizontal fill while y takes the new one, hence (0.25, 0.25).
    Vector2 fillMax;
};

class SliderFlips : public SliderLayout, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SliderFlips, TurningTheDirectionTurnsTheLayoutBelowTheSlider) {
    const FlipCase& c = GetParam();
    // An off-centre value is needed: at 0.5 a mirrored fill would start and end at the same
    // anchor, so a flip too many would not show.
    slider.SetValueWithoutNotify(0.25f);
    slider.SetDirection(c.to, c.includeRectLayouts);
    const auto& rect = *slider.GetSceneObject().GetComponent<RectTransform>();
    EXPECT_EQ(rect.SizeDelta(), c.sliderSize);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{270, 480})) << "the slider stays where it was put";
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(label.AnchorMin(), c.labelAnchor);
    EXPECT_EQ(label.AnchorMax(), c.labelAnchor);
    EXPECT_EQ(label.Pivot(), c.labelPivot);
    EXPECT_EQ(label.AnchoredPosition(), c.labelPosition);
    EXPECT_EQ(label.SizeDelta(), c.labelSize);
    EXPECT_EQ(fill.AnchorMin(), c.fillMin) << "the fill shows the value the new way, flipped once";
    EXPECT_EQ(fill.AnchorMax(), c.fillMax);
    EXPECT_EQ(slider.value(), 0.25f);
}

// Fields after the direction: include rect layouts; slider size; label anchor, pivot, position, size; fill
// anchors.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Flips, SliderFlips,
    ::testing::Values(
        FlipCase{"axis change", BottomToTop, true, {60, 500},
                 {0, 0}, {0, 0}, {5, 10}, {20, 30}, {0, 0}, {1, 0.25f}},
        FlipCase{"reversal only", RightToLeft, true, {500, 60},
                 {1, 0}, {1, 0}, {-10, 5}, {30, 20}, {0.75f, 0}, {1, 1}},
        FlipCase{"axis and reversal", TopToBottom, true, {60, 500},
                 {0, 1}, {0, 1}, {5, -10}, {20, 30}, {0, 0.75f}, {1, 1}},
        FlipCase{"the same direction", LeftToRight, true, {500, 60},
                 {0, 0}, {0, 0}, {10, 5}, {30, 20}, {0, 0}, {0.25f, 1}},
        FlipCase{"rect layouts left alone", BottomToTop, false, {500, 60},
                 {0, 0}, {0, 0}, {10, 5}, {30, 20}, {0, 0}, {0.25f, 0.25f}}),
    CaseName{});
// clang-format on

}  // namespace
}  // namespace sixages::game::test
