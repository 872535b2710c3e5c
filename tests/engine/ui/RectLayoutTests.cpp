// Flipping a layout turns the subtree over on the screen: checked on world rectangles, not on the fields.
#include <functional>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/RectLayout.h"

namespace sixages {
namespace {

struct FlipCase {
    const char* what;
    std::function<void(RectTransform&)> flip;
    Rect parent;      // world rectangle after the flip
    Rect child;       // world rectangle after the flip
    Rect grandchild;  // world rectangle after the flip
};

class RectLayoutFlips : public UiFixture, public ::testing::WithParamInterface<FlipCase> {};

// A 200 x 100 parent centred on (200, 350) by its pivot; a child 50 x 30 at (10, 20) from the parent's
// bottom-left, world (110, 320); a grandchild filling the child's left half.
TEST_P(RectLayoutFlips, TurnsTheSubtreeAboutTheParentsPivot) {
    const FlipCase& c = GetParam();
    SceneObject& parent = Element("parent", {100, 300, 200, 100});
    auto& parentRect = *parent.GetComponent<RectTransform>();
    parentRect.SetPivot({0.5f, 0.5f});
    parentRect.SetAnchoredPosition({200, 350});
    SceneObject& child = Element("child", {10, 20, 50, 30}, &parent);
    SceneObject& grandchild = child.CreateChild("grandchild");
    auto& half = grandchild.AddComponent<RectTransform>();
    half.SetAnchorMin({0, 0});
    half.SetAnchorMax({0.5f, 1});
    half.SetSizeDelta({0, 0});
    ExpectRect(WorldRect(grandchild), {110, 320, 25, 30}, "grandchild before");

    c.flip(parentRect);
    ExpectRect(WorldRect(parent), c.parent, "parent");
    ExpectRect(WorldRect(child), c.child, "child");
    ExpectRect(WorldRect(grandchild), c.grandchild, "grandchild");
}

INSTANTIATE_TEST_SUITE_P(
    Flips, RectLayoutFlips,
    ::testing::Values(
        FlipCase{"mirror on X",
                 [](RectTransform& r) { FlipLayoutOnAxis(r, RectAxis::Horizontal, true, true); },
                 {100, 300, 200, 100},
                 {240, 320, 50, 30},
                 {265, 320, 25, 30}},
        FlipCase{"mirror on Y",
                 [](RectTransform& r) { FlipLayoutOnAxis(r, RectAxis::Vertical, true, true); },
                 {100, 300, 200, 100},
                 {110, 350, 50, 30},
                 {110, 350, 25, 30}},
        FlipCase{"mirror on X, children kept",
                 [](RectTransform& r) { FlipLayoutOnAxis(r, RectAxis::Horizontal, true, false); },
                 {100, 300, 200, 100},
                 {110, 320, 50, 30},
                 {110, 320, 25, 30}},
        FlipCase{"swap axes",
                 [](RectTransform& r) { FlipLayoutAxes(r, true, true); },
                 {150, 250, 100, 200},
                 {170, 260, 30, 50},
                 {170, 260, 30, 25}},
        FlipCase{"swap axes twice",
                 [](RectTransform& r) {
                     FlipLayoutAxes(r, true, true);
                     FlipLayoutAxes(r, true, true);
                 },
                 {100, 300, 200, 100},
                 {110, 320, 50, 30},
                 {110, 320, 25, 30}},
        FlipCase{"swap axes, positioning too",
                 [](RectTransform& r) { FlipLayoutAxes(r, false, true); },
                 {300, 100, 100, 200},
                 {320, 110, 30, 50},
                 {320, 110, 30, 25}}),
    CaseName{});

}  // namespace
}  // namespace sixages
