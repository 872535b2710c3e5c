/*
 * Stacks overlapping panels and compares the names a raycast returns, topmost first. The tests
 * cover order within one canvas, then the settings that take a graphic out of the result, then
 * order between separate and nested canvases. Order matters as much as membership, so the whole
 * lists are compared.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace sixages {
namespace {

class GraphicRaycaster : public UiFixture {
protected:
    // Names of the objects hit at `at`, topmost first.
    static std::vector<std::string> HitsAt(Vector2 at) {
        // Only the position is filled in; the raycast is asked directly, without sending any
        // pointer event.
        PointerEventData data;
        data.position = at;
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::Main().RaycastAll(data)) {
            names.push_back(hit.gameObject->Name());
        }
        return names;
    }

    // A second root canvas with its own raycaster and sort order.
    SceneObject& OtherCanvas(int sortingOrder) {
        SceneObject& object = scene_.CreateObject("Other");
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        object.AddComponent<sixages::GraphicRaycaster>();
        return object;
    }
};

using Hits = std::vector<std::string>;

TEST_F(GraphicRaycaster, LaterSiblingsAndChildrenAreHitFirst) {
    SceneObject& back = Panel("back", {0, 0, 200, 200});
    Panel("backChild", {10, 10, 50, 50}, &back);
    Panel("front", {40, 40, 100, 100});
    Canvas::UpdateLayouts();
    // The point lies in all three panels. A child is above its parent, and a later sibling is
    // above an earlier one together with that one's children.
    EXPECT_EQ(HitsAt({45, 45}), (Hits{"front", "backChild", "back"}));
    back.GetTransform().SetAsLastSibling();
    // Moving the panel to the end of its siblings lifts its child along with it.
    EXPECT_EQ(HitsAt({45, 45}), (Hits{"backChild", "back", "front"}));
    EXPECT_EQ(HitsAt({300, 300}), Hits{});
}

TEST_F(GraphicRaycaster, SkipsGraphicsThatAreNoRaycastTargetOrDoNotRun) {
    Panel("back", {0, 0, 100, 100});
    // This panel and the next two each cover "back" but drop out for a different reason: not a
    // raycast target, component disabled, object inactive.
    Panel("clear", {0, 0, 100, 100}).GetComponent<UiImage>()->SetRaycastTarget(false);
    Panel("off", {0, 0, 100, 100}).GetComponent<UiImage>()->SetEnabled(false);
    Panel("hidden", {0, 0, 100, 100}).SetActive(false);
    EXPECT_EQ(HitsAt({50, 50}), Hits{"back"});
}

TEST_F(GraphicRaycaster, TransparentGraphicsStillBlock) {
    Panel("back", {0, 0, 100, 100});
    Panel("glass", {0, 0, 100, 100}).GetComponent<UiImage>()->SetAlpha(0.0f);
    EXPECT_EQ(HitsAt({50, 50}), (Hits{"glass", "back"}));
}

TEST_F(GraphicRaycaster, CanvasGroupsThatDoNotBlockRaycastsLetPointersThrough) {
    Panel("back", {0, 0, 100, 100});
    SceneObject& overlay = Panel("overlay", {0, 0, 100, 100});
    Panel("inner", {0, 0, 100, 100}, &overlay);
    auto& group = overlay.AddComponent<CanvasGroup>();
    // The setting reaches the group's own graphic and those of its children. Disabling the group
    // component below lifts its effect, and both block again.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({50, 50}), Hits{"back"});
    group.SetEnabled(false);
    EXPECT_EQ(HitsAt({50, 50}), (Hits{"inner", "overlay", "back"}));
}

TEST_F(GraphicRaycaster, HigherSortOrderCanvasesAreHitFirstWhateverTheirPlace) {
    SceneObject& other = OtherCanvas(5);
    Panel("onTop", {0, 0, 100, 100}, &other);
    Panel("below", {0, 0, 100, 100});
    Canvas::UpdateLayouts();
    EXPECT_EQ(HitsAt({50, 50}), (Hits{"onTop", "below"}));
    // The main canvas sorts below 5 and above -1, so this change alone reverses the order.
    other.GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(HitsAt({50, 50}), (Hits{"below", "onTop"}));
}

TEST_F(GraphicRaycaster, NestedCanvasesNeedARaycasterAndCanSortAboveTheirSiblings) {
    SceneObject& lifted = Panel("lifted", {0, 0, 100, 100});
    Panel("cover", {0, 0, 100, 100});
    auto& nested = lifted.AddComponent<Canvas>();
    // The nested canvas takes over its panel's graphic, and without a raycaster of its own that
    // graphic is not hit.
    EXPECT_EQ(HitsAt({50, 50}), Hits{"cover"});
    lifted.AddComponent<sixages::GraphicRaycaster>();
    // Until sorting is overridden the nested canvas keeps its place among its siblings, so the
    // later "cover" stays on top.
    EXPECT_EQ(HitsAt({50, 50}), (Hits{"cover", "lifted"}));
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(1);
    EXPECT_EQ(HitsAt({50, 50}), (Hits{"lifted", "cover"}));
}

TEST_F(GraphicRaycaster, TextsAreHitOverTheirWholeRectangle) {
    SceneObject& label = Element("label", {0, 0, 100, 40});
    // Empty text has no glyphs to hit, so a hit must come from the rectangle.
    label.AddComponent<Text>().SetText("");
    EXPECT_EQ(HitsAt({99, 39}), Hits{"label"});
    // The right edge is outside: x = 99 hits and x = 100 does not in a rectangle 100 wide.
    EXPECT_EQ(HitsAt({100, 39}), Hits{});
}

}  // namespace
}  // namespace sixages
