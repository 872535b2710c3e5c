/*
 * Drives a loaded game scene for tests by running the frame loop at a fixed step, handing pointer
 * events to the UI's event system and firing counting signals on the scene's bus. Start keeps the
 * loaded scene's context in game; the clicks, the signals and the text getters all resolve through
 * it, so it has to be set before they are used. Progress and the project windows come from the
 * project context instead, which is there before the scene loads.
 */
#include "LevelFlowFixture.h"

#include "engine/core/InputEvent.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/persistence/LocalStorageDao.h"
#include "game/persistence/PlayerDataJson.h"
#include "game/persistence/PlayerDataServices.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/hud/ResourceView.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/IWindowsController.h"
#include "game/ui_framework/WindowState.h"

namespace sixages::game {

void LevelFlowFixture::SetUp() {
    GameSceneFixture::SetUp();
    EventSystem::Main().Reset();
}

void LevelFlowFixture::Start() {
    game = &LoadGameScene(loop, kFrame);
    // Gives up at frame 600, which is 10 s of frame time, so a scene that never links a player
    // fails rather than hangs. The assertion returns from Start alone; the calling test goes on.
    for (int frame = 0; Game<World>()->GetFilter<Inc<PlayerComponent, LinkComponent>>().IsEmpty(); ++frame) {
        ASSERT_LT(frame, 600) << "the player never stood";
        Frames(1);
    }
}

void LevelFlowFixture::Restart() {
    StopGameProject();
    EventSystem::Main().Reset();
    StartGameProject(SIXAGES_ASSETS_DIR);
    Start();
}

CommonPlayerData& LevelFlowFixture::Progress() {
    return *Project<ICommonPlayerDataService<CommonPlayerData>>()->GetData();
}

CommonPlayerData LevelFlowFixture::StoredProgress() {
    // A new service over a new DAO does not share the record that Progress hands out, so changes
    // made only in memory do not show here.
    return *CommonPlayerDataService(std::make_shared<LocalStorageDao<CommonPlayerData>>("commonPlayerData"))
                .GetData();
}

std::string LevelFlowFixture::LocalWindow() const {
    return Game<WindowState>()->CurrentWindowName();
}

std::size_t LevelFlowFixture::ProjectWindows() {
    return Project<IWindowsController>()->Windows().size();
}

void LevelFlowFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
}

void LevelFlowFixture::Seconds(float seconds) {
    // Runs whole frames, so the time is rounded up: 0.02 s takes two frames of 1/60 s, and zero or
    // less takes none.
    for (float passed = 0.0f; passed < seconds; passed += kFrame) loop.RunFrame(kFrame);
}

void LevelFlowFixture::Click(Component& element) {
    // Measured once before the press, so the release lands on the same point even if the press
    // moves or hides the element.
    const Vector2 centre = ScreenRectOf(element).Center();
    EventSystem::Main().Process({InputEventKind::PointerDown, 0, centre, {}, 0, MoveDirection::None});
    EventSystem::Main().Process({InputEventKind::PointerUp, 0, centre, {}, 0, MoveDirection::None});
    Frames(1);
}

void LevelFlowFixture::PressOk() {
    Click(Game<StartPopUpView>()->OkButton());
}

void LevelFlowFixture::Collect(int count) {
    // One signal per unit instead of one of the full count, so listeners pass through every count
    // in between.
    for (int i = 0; i < count; ++i) game->GetContainer().GetSignalBus().Fire(SignalCollectResource(1));
}

void LevelFlowFixture::Kill(int count) {
    for (int i = 0; i < count; ++i) game->GetContainer().GetSignalBus().Fire(SignalKilledEnemies(1));
}

std::string LevelFlowFixture::ResourceText() const {
    return Game<ResourceView>()->AmountResourceText().GetText();
}

std::string LevelFlowFixture::KillText() const {
    return Game<ResourceView>()->KilledEnemiesText().GetText();
}

}  // namespace sixages::game
