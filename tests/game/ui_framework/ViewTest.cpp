/*
 * Checks what a view does to its scene object: switching it on and off, placing it among its
 * siblings, moving it to another parent, collecting the elements on and below it, and destroying
 * it. UiViews builds a canvas with four child views before each test, and UiViewOrders runs on the
 * same setup once per order value. Destruction waits for the end of the frame, so a test has to
 * call ProcessDestroyed itself before a view is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ui_framework/UiElementView.h"
#include "game/ui_framework/UiView.h"

namespace sixages::game {
namespace {

class CountingView final : public UiView {
public:
    int shows = 0;
    int hides = 0;

protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};

class NamedElement final : public UiElementView {
public:
    std::string Name() const override { return "named"; }
    void Highlight() override {}
    void Reset() override {}
};

class UiViews : public ::testing::Test {
protected:
    // A canvas with four children; each carries a view.
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            views.push_back(&canvas.CreateChild("view" + std::to_string(i)).AddComponent<CountingView>());
        }
    }

    Scene scene{"UiViewsTest"};
    SceneObject& canvas = scene.CreateObject("Canvas");
    std::vector<CountingView*> views;
};

TEST_F(UiViews, ShowAndHideSwitchTheSceneObjectAndCallTheHooks) {
    CountingView& view = *views[0];
    view.Hide();
    EXPECT_FALSE(view.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(view.IsShow());
    view.Show();
    EXPECT_TRUE(view.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(view.IsShow());
    // The view was active from the start, yet the count is 1: creation does not call OnShow, only
    // the Show above did.
    EXPECT_EQ(view.shows, 1);
    EXPECT_EQ(view.hides, 1);
}

struct OrderCase {
    int order;
    int siblingIndex;
};

class UiViewOrders : public UiViews, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(UiViewOrders, CountFromTheLastSibling) {
    views[1]->SetOrder(GetParam().order);
    EXPECT_EQ(views[1]->GetTransform().GetSiblingIndex(), GetParam().siblingIndex);
}

// With four siblings the index is 3 minus the order, held at 0: order 1 gives 2, order 3 gives 0,
// and 7 stays at 0 instead of going negative.
INSTANTIATE_TEST_SUITE_P(OfFourSiblings, UiViewOrders,
                         ::testing::Values(OrderCase{0, 3}, OrderCase{1, 2}, OrderCase{3, 0},
                                           OrderCase{7, 0}),
                         [](const auto& info) { return "order" + std::to_string(info.param.order); });

TEST_F(UiViews, ARootViewIsNotOrdered) {
    auto& root = scene.CreateObject("root").AddComponent<CountingView>();
    // The canvas is at index 0 and this object at 1. Counted from the last of the two, order 1
    // would move it to 0, so staying at 1 shows that the call moved nothing.
    root.SetOrder(1);
    EXPECT_EQ(root.GetTransform().GetSiblingIndex(), 1) << "still after the canvas";
}

TEST_F(UiViews, SetParentKeepsTheLocalPlacement) {
    SceneObject& other = scene.CreateObject("other");
    other.GetTransform().SetLocalPosition({0, 5, 0});
    views[0]->GetTransform().SetLocalPosition({1, 2, 3});
    views[0]->SetParent(&other.GetTransform());
    EXPECT_EQ(views[0]->GetTransform().Parent(), &other.GetTransform());
    // Keeping the world placement instead would take the new parent's 5 off y.
    EXPECT_EQ(views[0]->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
}

TEST_F(UiViews, ElementsAreTakenFromActiveObjectsOnly) {
    SceneObject& object = views[0]->GetSceneObject();
    auto& own = object.AddComponent<NamedElement>();
    auto& child = object.CreateChild("child").AddComponent<NamedElement>();
    object.CreateChild("off").AddComponent<NamedElement>().GetSceneObject().SetActive(false);
    EXPECT_EQ(views[0]->GetUiElements(), (std::vector<IUiElement*>{&own, &child}));
    // Hiding switches off the object that carries both elements, the child's included.
    views[0]->Hide();
    EXPECT_TRUE(views[0]->GetUiElements().empty());
}

TEST_F(UiViews, AnElementIsIdentifiedByItsSceneObject) {
    auto& element = views[0]->GetSceneObject().AddComponent<NamedElement>();
    EXPECT_EQ(element.Id(), views[0]->GetSceneObject().InstanceId());
}

TEST_F(UiViews, DestroyRemovesTheObjectAtTheEndOfTheFrame) {
    // A Ref instead of a raw pointer, as it can still be tested after the object is gone.
    const Ref<CountingView> view(views[0]);
    view->Destroy();
    EXPECT_TRUE(view) << "still there during the frame";
    ProcessDestroyed();
    EXPECT_FALSE(view);
    EXPECT_EQ(canvas.GetTransform().ChildCount(), 3);
}

}  // namespace
}  // namespace sixages::game
