// The option switcher on a scene object of its own, stepped by its buttons and by moves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/screens/menus/Switcher.h"
#include "game/ui_framework/CustomButton.h"

namespace sixages::game {
namespace {

TEST(Switcher, WrapsBothWaysReportsEveryStepButNotTheSetupAndStepsOnSideMoves) {
    EventSystem::Main().Reset();
    Scene scene("switcher");
    SceneObject& object = scene.CreateObject("switcher");
    // Both components are added while the object is inactive, so the switcher and its selectable
    // are in place before activation.
    object.SetActive(false);
    object.AddComponent<CustomSelectable>();
    Switcher& switcher = object.AddComponent<Switcher>();
    object.SetActive(true);
    std::vector<int> reported;
    // Starts on the last of three options, so the very first step forward has to wrap.
    switcher.Setup({"Low", "Mid", "High"}, 2, [&](int index) { reported.push_back(index); });
    EXPECT_TRUE(reported.empty()) << "the setup reports nothing";
    EXPECT_EQ(switcher.MainSelectable(), object.GetComponent<CustomSelectable>());
    // From 2, next wraps to 0, previous wraps back to 2 and then goes to 1, and the move right
    // gives 2. The move up changes nothing and reports nothing, which leaves four reports: 0, 2,
    // 1, 2.
    switcher.NextState();
    switcher.PrevState();
    switcher.PrevState();
    AxisEventData right;
    right.moveDir = MoveDirection::Right;
    switcher.OnMove(right);
    AxisEventData up;
    up.moveDir = MoveDirection::Up;
    switcher.OnMove(up);
    EXPECT_EQ(reported, (std::vector<int>{0, 2, 1, 2}));
    EXPECT_EQ(switcher.CurrentIndex(), 2);
    // With one option the only valid index is 0, so a start index equal to the number of options
    // is refused.
    EXPECT_THROW(switcher.Setup({"One"}, 1, nullptr), std::out_of_range);
    scene.DestroyAll();
}

}  // namespace
}  // namespace sixages::game
