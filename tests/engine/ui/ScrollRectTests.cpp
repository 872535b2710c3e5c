// A scroll view of 300 x 400 at (20, 200) on the screen, its viewport filling it, and a content 300 x 1000
// under the viewport: taller than the view, as wide as it.
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ScrollRect.h"

namespace sixages {
namespace {

// The members are initialised in the order they are declared, and that order matters: the
// content's initialiser already uses the scroll view and the viewport, so both must stay above it.
// Every test starts with the content's top level with the view's top, which is vertical position
// 1.
class ScrollRectFixture : public UiFixture {
protected:
    // The body runs after all the member initialisers, so the scroll view has its content before
    // it is given its viewport.
    ScrollRectFixture() { scroll.SetViewport(viewport.GetComponent<RectTransform>()); }

    // The content's lower-left corner in the viewport's space.
    Vector2 ContentAt() const { return content.GetComponent<RectTransform>()->AnchoredPosition(); }

    SceneObject& view = Element("scroll", {20, 200, 300, 400});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    SceneObject& viewport = Element("viewport", {0, 0, 300, 400}, &view);
    // The content is handed to the scroll view while the member is being set up. Its bottom at
    // -600 and its height of 1000 put its top at 400, the viewport's top edge.
    SceneObject& content = [this]() -> SceneObject& {
        SceneObject& object = Panel("content", {0, -600, 300, 1000}, &viewport);
        scroll.SetContent(object.GetComponent<RectTransform>());
        return object;
    }();
};

// What is set and what is read back are kept apart because a position outside 0 to 1 is held at
// the nearer end: 1.5 is read back as 1.
struct PositionCase {
    const char* what;
    float set;
    float contentY;  // the content's bottom in the viewport's space afterwards
    float read;
};

class ScrollRectPositions : public ScrollRectFixture, public ::testing::WithParamInterface<PositionCase> {};

// The content hides 1000 - 400 = 600 of its height, so its bottom lies at -600 times the position:
// 0.25 gives -150, 1 gives -600 and 0 gives 0. Setting 1.5 moves it no further than -600.
TEST_P(ScrollRectPositions, TheVerticalPositionPlacesTheContentBetweenItsEnds) {
    const PositionCase& c = GetParam();
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition(RectAxis::Vertical), 1.0f) << "the top shows first";
    scroll.SetNormalizedPosition(RectAxis::Vertical, c.set);
    EXPECT_NEAR(ContentAt().y, c.contentY, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition(RectAxis::Vertical), c.read, 1e-5f);
    EXPECT_EQ(ContentAt().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Positions, ScrollRectPositions,
                         ::testing::Values(PositionCase{"bottom", 0.0f, 0.0f, 0.0f},
                                           PositionCase{"a quarter up", 0.25f, -150.0f, 0.25f},
                                           PositionCase{"top", 1.0f, -600.0f, 1.0f},
                                           PositionCase{"past the top", 1.5f, -600.0f, 1.0f},
                                           PositionCase{"below the bottom", -0.5f, 0.0f, 0.0f}),
                         CaseName{});

// Both widths are 300, so nothing is hidden sideways. Setting 0.5 on both axes moves the content
// only vertically, to -0.5 * 600 = -300, and the horizontal position reads 0, not the 0.5 that was
// set.
TEST_F(ScrollRectFixture, ContentThatFitsAlongAnAxisDoesNotMoveAlongIt) {
    EXPECT_EQ(scroll.HiddenLength(RectAxis::Horizontal), 0.0f);
    scroll.SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(ContentAt().x, 0.0f);
    EXPECT_EQ(scroll.NormalizedPosition(RectAxis::Horizontal), 0.0f);
    EXPECT_NEAR(ContentAt().y, -300.0f, 1e-3f);
}

// At half scale the content is seen 500 tall, so 100 of it is hidden under a view of 400. Position
// 0.5 then puts its bottom at -50.
TEST_F(ScrollRectFixture, ContentUnderAScaledParentScrollsByWhatIsSeen) {
    SceneObject& zoom = Element("zoom", {0, 0, 300, 400}, &viewport);
    zoom.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    content.GetTransform().SetParent(&zoom.GetTransform(), false);
    Canvas::UpdateLayouts();
    EXPECT_NEAR(scroll.HiddenLength(RectAxis::Vertical), 100.0f, 1e-3f) << "1000 tall at half scale";
    scroll.SetNormalizedPosition(RectAxis::Vertical, 0.5f);
    // The bottom is measured in the viewport's space, since the content's own anchored position is
    // relative to the scaled parent and would not be in the same units.
    EXPECT_NEAR(content.GetComponent<RectTransform>()->BoundsIn(viewport.GetTransform()).Min().y, -50.0f,
                1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition(RectAxis::Vertical), 0.5f, 1e-5f);
}

// The hidden length follows whichever rectangle is the view: 1000 - 200 = 800 with the smaller
// viewport, and 1000 - 400 = 600 once the viewport is null and the scroll view's own rectangle
// steps in. Without content both the hidden length and the position are 0.
TEST_F(ScrollRectFixture, WithoutAViewportTheScrollViewsOwnRectangleIsTheView) {
    SceneObject& smaller = Element("smaller", {0, 100, 300, 200}, &view);
    scroll.SetViewport(smaller.GetComponent<RectTransform>());
    EXPECT_NEAR(scroll.HiddenLength(RectAxis::Vertical), 800.0f, 1e-3f);
    scroll.SetViewport(nullptr);
    EXPECT_EQ(&scroll.ViewRect(), view.GetComponent<RectTransform>());
    EXPECT_NEAR(scroll.HiddenLength(RectAxis::Vertical), 600.0f, 1e-3f);
    scroll.SetContent(nullptr);
    EXPECT_EQ(scroll.HiddenLength(RectAxis::Vertical), 0.0f);
    EXPECT_EQ(scroll.NormalizedPosition(RectAxis::Vertical), 0.0f);
    // Nothing is checked afterwards: setting a position without content only has to return
    // normally.
    scroll.SetNormalizedPosition(RectAxis::Vertical, 0.5f);
}

// The path holds absolute screen points. The content's expected corner is in the viewport's space,
// where the drag starts from (0, -600).
struct DragCase {
    const char* what;
    bool horizontal;
    bool vertical;
    std::vector<Vector2> path;  // pointer positions after the press at (170, 400)
    Vector2 content;            // the content's lower-left corner afterwards
};

class ScrollRectDrags : public ScrollRectFixture, public ::testing::WithParamInterface<DragCase> {};

// The content follows the pointer's whole way from the press, the first 3 pixels included: 400 to
// 500 lifts it from -600 to -500. Going up to 600 and back to 450 gives -400 and then -550. A rise
// of 700 would pass the bottom end, so it stops at 0.
TEST_P(ScrollRectDrags, ADragMovesTheContentWithThePointerWithinItsEnds) {
    const DragCase& c = GetParam();
    scroll.SetHorizontal(c.horizontal);
    scroll.SetVertical(c.vertical);
    Vector2 at{170, 400};
    Send(PointerDown(at));
    for (const Vector2 next : c.path) {
        // Each move carries the new position and the step from the previous one, so the steps add
        // up to the distance from the press.
        Send(PointerMove(next, {next.x - at.x, next.y - at.y}));
        at = next;
    }
    // The content is checked after the release, so it also has to stay where the drag left it.
    Send(PointerUp(at));
    EXPECT_NEAR(ContentAt().x, c.content.x, 1e-3f);
    EXPECT_NEAR(ContentAt().y, c.content.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ScrollRectDrags,
    ::testing::Values(DragCase{"up, from the press on", true, true, {{170, 403}, {170, 500}}, {0, -500}},
                      DragCase{"up, then back down", true, true, {{170, 600}, {170, 450}}, {0, -550}},
                      DragCase{"down past the top end", true, true, {{170, 300}}, {0, -600}},
                      DragCase{"far up to the bottom end", true, true, {{170, 1100}}, {0, 0}},
                      DragCase{"up with vertical off", true, false, {{170, 500}}, {0, -600}},
                      DragCase{"sideways over fitting content", true, true, {{270, 400}}, {0, -600}}),
    CaseName{});

}  // namespace
}  // namespace sixages
