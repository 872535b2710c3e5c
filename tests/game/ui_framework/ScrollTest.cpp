// The scroll helpers on a scroll view of 300 x 400 at (20, 200), its viewport filling it, over a content
// 300 x 1000 that starts with its top in view; rows of 100 lie at the content's top, middle and bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "UiTestSupport.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui_framework/UiExtensions.h"

namespace sixages::game::test {
namespace {

class ScrollHelpers : public UiFixture {
protected:
    ScrollHelpers() {
        scroll.SetViewport(viewport.GetComponent<RectTransform>());
        scroll.SetContent(content.GetComponent<RectTransform>());
        // The y values count from the content's bottom edge: "top" covers 900 to 1000 of its
        // height of 1000.
        for (const auto& [name, y] : {std::pair{"top", 900.0f}, {"middle", 450.0f}, {"bottom", 0.0f}}) {
            Element(name, {0, y, 300, 100}, &content);
        }
    }
    // The tween manager is static, so a tween left running would carry over into the next test
    // with references to objects that are gone.
    ~ScrollHelpers() override { TweenManager::Clear(); }

    RectTransform& Row(const std::string& name) const {
        return *content.Find(name)->GetComponent<RectTransform>();
    }
    // The centre of a row in the scroll view's space.
    float RowCentre(const std::string& name) const {
        // With the content at its start, "middle" gives -600 + 450 + 50 = -100, which is below the
        // view's bottom edge at 0.
        return UiExtensions::TransformBoundsTo(&Row(name), view.GetTransform()).center.y;
    }

    SceneObject& view = Element("scroll", {20, 200, 300, 400});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    SceneObject& viewport = Element("viewport", {0, 0, 300, 400}, &view);
    // Its bottom is 600 below the viewport's and its top at -600 + 1000 = 400, level with the
    // viewport's top. Each parent is declared before its child because these initializers run in
    // order.
    SceneObject& content = Element("content", {0, -600, 300, 1000}, &viewport);
};

TEST_F(ScrollHelpers, BoundsAreTakenInTheTargetsSpaceAndAreEmptyForNone) {
    const Bounds row = UiExtensions::TransformBoundsTo(&Row("middle"), view.GetTransform());
    // The row's bottom edge is -600 + 450 = -150 in the view's space.
    EXPECT_NEAR(row.Min().y, -150.0f, 1e-3f);
    EXPECT_NEAR(row.Max().x, 300.0f, 1e-3f);
    // Doubling the view's scale doubles the row's height of 100 when it is measured from the
    // canvas, which lies outside the scaled object.
    view.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_NEAR(UiExtensions::TransformBoundsTo(&Row("middle"), canvasObject_.GetTransform()).Size().y,
                200.0f, 1e-3f)
        << "measured where it is drawn";
    EXPECT_EQ(UiExtensions::TransformBoundsTo(nullptr, view.GetTransform()), Bounds{});
}

struct DistanceCase {
    const char* what;
    bool smallViewport;  // a 300 x 200 viewport instead of the scroll view's full rectangle
    bool noViewport;
    float contentHeight;
    float distance;
    // The distance divided by content height minus view height: 300 / (1000 - 400) = 0.5, or 400 /
    // (1000 - 200) = 0.5 with the small viewport. Equal heights would divide by zero and give 0
    // instead. Shorter content makes the divisor negative: 50 / (300 - 400) = -0.5.
    float normalized;
};

class ScrollDistances : public ScrollHelpers, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(ScrollDistances, ADistanceIsAShareOfTheContentThatDoesNotFit) {
    const DistanceCase& c = GetParam();
    if (c.smallViewport) {
        scroll.SetViewport(Element("small", {0, 100, 300, 200}, &view).GetComponent<RectTransform>());
    }
    // Runs after the small viewport was set, so one case has both. The height must then come from
    // the scroll view's 400, giving 300 / 600 = 0.5; a leftover 200 would give 300 / 800 = 0.375.
    if (c.noViewport) {
        scroll.SetViewport(nullptr);
    }
    content.GetComponent<RectTransform>()->SetSizeDelta({300, c.contentHeight});
    EXPECT_NEAR(UiExtensions::NormalizeScrollDistance(scroll, RectAxis::Vertical, c.distance), c.normalized,
                1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, ScrollDistances,
    ::testing::Values(DistanceCase{"viewport as the view", false, false, 1000, 300, 0.5f},
                      DistanceCase{"smaller viewport", true, false, 1000, 400, 0.5f},
                      DistanceCase{"no viewport, the scroll view's own rectangle", true, true, 1000, 300,
                                   0.5f},
                      DistanceCase{"backwards", false, false, 1000, -60, -0.1f},
                      DistanceCase{"content as tall as the view", false, false, 400, 300, 0.0f},
                      DistanceCase{"content shorter than the view", false, false, 300, 50, -0.5f}),
    CaseName{});

TEST_F(ScrollHelpers, NoContentHasNoDistanceToScroll) {
    scroll.SetContent(nullptr);
    EXPECT_EQ(UiExtensions::NormalizeScrollDistance(scroll, RectAxis::Vertical, 300), 0.0f);
    EXPECT_EQ(UiExtensions::NormalizeScrollDistance(scroll, RectAxis::Horizontal, 300), 0.0f) << "fits";
}

struct CentreCase {
    const char* what;
    float start;
    const char* row;
    // At position p the content's bottom is at -600 * p. To bring "middle", centred 500 up the
    // content, to 200 the bottom must be at -300, so p is 0.5. "top", centred at 950, would need
    // -750; it stops at -600, p = 1, with its centre at 350. "bottom" would need +150 and stops at
    // 0, leaving its centre at 50.
    float end;     // the vertical position after the tween
    float centre;  // the row's centre in the scroll view afterwards
};

class ScrollToCentre : public ScrollHelpers, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(ScrollToCentre, TheTargetComesToTheMiddleAsFarAsTheEndsAllow) {
    const CentreCase& c = GetParam();
    scroll.SetNormalizedPosition(RectAxis::Vertical, c.start);
    UiExtensions::ScrollToCenter(scroll, Row(c.row), 0.5f, RectAxis::Vertical);
    // Half of the 0.5 second tween; the second update of the same length completes it.
    TweenManager::Update(0.25f);
    const float halfway = scroll.NormalizedPosition(RectAxis::Vertical);
    // A row that is already centred has nowhere to go, so there is no point in between to check.
    if (c.end != c.start) {
        EXPECT_GT(std::abs(halfway - c.start), 1e-4f) << "under way";
        EXPECT_GT(std::abs(halfway - c.end), 1e-4f) << "not there yet";
    }
    TweenManager::Update(0.25f);
    EXPECT_NEAR(scroll.NormalizedPosition(RectAxis::Vertical), c.end, 1e-5f);
    EXPECT_NEAR(RowCentre(c.row), c.centre, 1e-2f);
    EXPECT_NEAR(scroll.NormalizedPosition(RectAxis::Horizontal), 0.0f, 1e-6f) << "the other axis stays";
}

INSTANTIATE_TEST_SUITE_P(
    Centring, ScrollToCentre,
    ::testing::Values(CentreCase{"middle row from the top", 1.0f, "middle", 0.5f, 200.0f},
                      CentreCase{"top row clamps at the top end", 0.5f, "top", 1.0f, 350.0f},
                      CentreCase{"bottom row clamps at the bottom end", 0.5f, "bottom", 0.0f, 50.0f},
                      CentreCase{"a centred row stays", 0.5f, "middle", 0.5f, 200.0f}),
    CaseName{});

TEST_F(ScrollHelpers, ACentringTweenEndsWithItsScrollView) {
    UiExtensions::ScrollToCenter(scroll, Row("middle"), 0.5f, RectAxis::Vertical);
    TweenManager::Update(0.25f);
    const float partWay = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    // The content rises from -600 towards -300, so a greater value proves that the tween had begun
    // before its scroll view goes.
    EXPECT_GT(partWay, -600.0f);
    // Destroys just the ScrollRect component. Its object and the content remain, so the content's
    // position can still be read, and it must match exactly because nothing may write it any more.
    DestroyImmediate(scroll);
    TweenManager::Update(0.25f);
    EXPECT_EQ(content.GetComponent<RectTransform>()->AnchoredPosition().y, partWay) << "stopped part way";
}

}  // namespace
}  // namespace sixages::game::test
