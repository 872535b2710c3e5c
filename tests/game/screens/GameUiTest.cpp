// The game scene's windows as its installers bind them: every view hidden until its window opens (but the
// start pop-up, which the scene's initializer opens), each window found by its name.
#include <gtest/gtest.h>

#include <string>

#include "LevelFlowFixture.h"
#include "engine/di/SignalBus.h"
#include "game/screens/hud/ResourceView.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/screens/popups/CompleteGame.h"
#include "game/screens/popups/FinishPopUp.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {
namespace {

class GameUi : public LevelFlowFixture {};

TEST_F(GameUi, EveryViewIsHiddenUntilItsWindowOpensByName) {
    game = &LoadGameScene(loop, kFrame);
    EXPECT_TRUE(Game<StartPopUpView>()->IsShow()) << "the scene's initializer opens the start pop-up";
    EXPECT_FALSE(Game<FinishPopUpView>()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Game<CompleteGameView>()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Game<ResourceView>()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Project<BlackScreenView>()->GetSceneObject().ActiveSelf());
    SignalBus& bus = game->GetContainer().GetSignalBus();
    SignalExtensions::OpenWindow(bus, "Complete Game", EWindowLayer::Local);
    EXPECT_TRUE(Game<CompleteGameView>()->IsShow());
    SignalExtensions::OpenWindow(bus, "GetType", EWindowLayer::Local);
    EXPECT_TRUE(Game<ResourceView>()->IsShow());
    EXPECT_FALSE(Game<CompleteGameView>()->IsShow()) << "a full window over a full window";
    SignalExtensions::OpenWindow(bus, "BlackScreen", EWindowLayer::Project);
    EXPECT_TRUE(Project<BlackScreenView>()->IsShow()) << "the black screen is a window of the Project layer";
    EXPECT_TRUE(Game<ResourceView>()->IsShow()) << "and covers the scene's windows without closing them";
}

}  // namespace
}  // namespace sixages::game
