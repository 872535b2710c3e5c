/*
 * Sets layout fields on UI elements and checks the world rectangles that come out, then checks how
 * a canvas picks the scale from its units to screen pixels. Placement goes from parent to child:
 * the anchors pick a region of the parent, the size delta is added to that region's size, and the
 * pivot is placed relative to it. Table-driven cases cover the formulas, while the single tests
 * cover resizing, reparenting and rotation.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

class RectTransformLayout : public UiFixture {};

struct LayoutCase {
    const char* what;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect expected;  // in screen pixels, inside a 200 x 100 parent at (100, 300)
};

class RectTransformCases : public RectTransformLayout, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectTransformCases, PlacesTheRectangleFromTheParentsRectangle) {
    const LayoutCase& c = GetParam();
    SceneObject& parent = Element("parent", {100, 300, 200, 100});
    // A bare child, so that each layout field comes from the case or from the component's
    // defaults.
    SceneObject& child = parent.CreateChild("child");
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    ExpectRect(WorldRect(child), c.expected);
}

// For the top-right case the anchor is the parent's corner (300, 400). The offset puts the pivot
// at (296, 396), and taking off the 20 x 10 size gives (276, 386). For the stretched margin the
// anchors span 200 x 100, the delta shrinks that to 180 x 90, and centring it on (200, 350) gives
// (110, 305).
INSTANTIATE_TEST_SUITE_P(
    Layouts, RectTransformCases,
    ::testing::Values(
        LayoutCase{"centred point anchors",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {20, 10},
                   {190, 345, 20, 10}},
        LayoutCase{"offset from the centre",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {30, -5},
                   {20, 10},
                   {220, 340, 20, 10}},
        LayoutCase{
            "top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-4, -4}, {20, 10}, {276, 386, 20, 10}},
        LayoutCase{
            "stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 305, 180, 90}},
        LayoutCase{
            "stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 16}, {100, 308, 200, 16}},
        LayoutCase{"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 300, 100, 100}}),
    CaseName());

TEST_F(RectTransformLayout, ChildrenFollowWhenTheParentResizes) {
    SceneObject& parent = Element("parent", {0, 0, 100, 100});
    SceneObject& child = parent.CreateChild("child");
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors on opposite corners, a zero delta means exactly the parent's size.
    rect.SetSizeDelta({0, 0});
    parent.GetComponent<RectTransform>()->SetSizeDelta({300, 50});
    ExpectRect(WorldRect(child), {0, 0, 300, 50});
}

TEST_F(RectTransformLayout, ReparentedElementsAreLaidOutAgainByTheCanvas) {
    SceneObject& left = Element("left", {0, 0, 100, 100});
    SceneObject& right = Element("right", {300, 0, 100, 100});
    SceneObject& child = Element("child", {10, 10, 20, 20}, &left);
    child.GetTransform().SetParent(&right.GetTransform());
    // The child keeps its offset of (10, 10), now measured from the new parent, so it moves to x =
    // 300 + 10 and does not stay where it was on the screen.
    Canvas::UpdateLayouts();
    ExpectRect(WorldRect(child), {310, 10, 20, 20});
}

TEST_F(RectTransformLayout, RotationTurnsTheRectangleAboutItsPivot) {
    SceneObject& panel = Element("panel", {100, 100, 100, 20});
    auto& rect = *panel.GetComponent<RectTransform>();
    panel.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // Turned a quarter about its bottom-left pivot, the bar now stands on one side of the pivot.
    const Vector3 center = rect.WorldCenter();
    // Before the turn the centre lies 50 along and 10 up from the pivot; a quarter turn swaps the
    // two distances. Absolute values leave the direction of the turn open.
    EXPECT_NEAR(std::abs(center.x - 100.0f), 10.0f, 1e-3f);
    EXPECT_NEAR(std::abs(center.y - 100.0f), 50.0f, 1e-3f);
    EXPECT_TRUE(rect.ContainsWorldPoint({center.x, center.y}));
    // This point was inside the bar before the turn, so the check fails if containment ignores
    // rotation.
    EXPECT_FALSE(rect.ContainsWorldPoint({180, 110}));
}

// The constant applies to the constant-size mode, and the reference and match to the screen-size
// mode. A match of 0 follows the width and 1 follows the height.
struct ScalerCase {
    const char* what;
    CanvasScaleMode mode;
    float constant;
    Vector2 reference;
    float match;
    Vector2 screen;
    float expectedScale;
};

class CanvasScaler : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScaler, ScalesCanvasUnitsToPixels) {
    const ScalerCase& c = GetParam();
    Canvas& canvas = *canvasObject_.GetComponent<Canvas>();
    canvas.SetScaleMode(c.mode);
    canvas.SetConstantScaleFactor(c.constant);
    canvas.SetReferenceResolution(c.reference);
    canvas.SetMatchWidthOrHeight(c.match);
    // The screen size is static and not a property of this canvas, and it must be set before the
    // layout update that derives the scale from it.
    Canvas::SetScreenSize(c.screen);
    Canvas::UpdateLayouts();
    EXPECT_NEAR(canvas.ScaleFactor(), c.expectedScale, 1e-4f);
    // The canvas covers the screen: its size in canvas units times the scale is the screen.
    const Rect rect = canvasObject_.GetComponent<RectTransform>()->GetRect();
    EXPECT_NEAR(rect.width * c.expectedScale, c.screen.x, 1e-2f);
    EXPECT_NEAR(rect.height * c.expectedScale, c.screen.y, 1e-2f);
    // An element at (10, 20) canvas units from the bottom-left lands at the scaled pixel.
    SceneObject& dot = Element("dot", {10, 20, 1, 1});
    // Corner 0 is the bottom-left one, the corner that the element's position is given for.
    const Vector3 corner = dot.GetComponent<RectTransform>()->WorldCorners()[0];
    EXPECT_NEAR(corner.x, 10.0f * c.expectedScale, 1e-3f);
    EXPECT_NEAR(corner.y, 20.0f * c.expectedScale, 1e-3f);
}

// Each axis has a ratio of screen to reference. Width alone gives 540 / 1080 = 0.5, and height
// alone 3840 / 1920 = 2. Halfway, the ratios 4 and 1 blend as 4^0.5 * 1^0.5 = 2, where a plain
// average would give 2.5.
INSTANTIATE_TEST_SUITE_P(
    Scalers, CanvasScaler,
    ::testing::Values(
        ScalerCase{"constant", CanvasScaleMode::ConstantPixelSize, 0.5f, {}, 0, {540, 960}, 0.5f},
        ScalerCase{
            "width decides", CanvasScaleMode::ScaleWithScreenSize, 1, {1080, 1920}, 0, {540, 1200}, 0.5f},
        ScalerCase{
            "height decides", CanvasScaleMode::ScaleWithScreenSize, 1, {1080, 1920}, 1, {540, 3840}, 2.0f},
        ScalerCase{"halfway blends geometrically",
                   CanvasScaleMode::ScaleWithScreenSize,
                   1,
                   {100, 100},
                   0.5f,
                   {400, 100},
                   2.0f}),
    CaseName());

}  // namespace
}  // namespace sixages
