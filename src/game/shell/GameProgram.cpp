// Until the start-up with its splash, menu and start pop-up exists, this does the part of it that puts a
// person in the world: the start pop-up's OK is pressed for them once the first level stands, so the HUD
// is the first window and play begins as soon as there is a player to steer.
#include "game/shell/GameProgram.h"

#include <memory>
#include <string>

#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/SceneManager.h"
#include "game/actors/ITouchpadViewController.h"
#include "game/actors/IUiInitializable.h"
#include "game/screens/hud/GameHudWindow.h"
#include "game/shell/GameSetup.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {

GameProgram::GameProgram(const std::string& assetsRoot) {
    RegisterGameTypes();
    StartGameProject(assetsRoot);
    BeginLoadingGameScene()->OnCompleted([this] { RunGameScene(); });
}

GameProgram::~GameProgram() {
    if (_waitForPlayer) {
        _waitForPlayer->Dispose();
    }
    StopGameProject();
}

std::optional<Vector2> GameProgram::StartButtonPoint() const {
    return std::nullopt;
}

void GameProgram::RunGameScene() {
    _gameContext = &RunGameContext();
    OpenHud(*_gameContext);
    StartPlayWhenThePlayerStands(*_gameContext);
}

void GameProgram::OpenHud(Context& game) {
    Container& container = game.GetContainer();
    for (const auto& initializable : container.ResolveAll<IUiInitializable>()) {
        initializable->Initialize();
    }
    SignalExtensions::OpenWindow<GameHudWindow>(container.GetSignalBus(), EWindowLayer::Local);
    container.Resolve<ITouchpadViewController>()->SetActive(true);
}

void GameProgram::StartPlayWhenThePlayerStands(Context& game) {
    std::shared_ptr<World> world = game.GetContainer().Resolve<World>();
    _waitForPlayer = rx::EveryUpdate().Subscribe([this, world](const Unit&) {
        if (_playing || world->GetFilter<Inc<PlayerComponent, LinkComponent>>().IsEmpty()) {
            return;
        }
        _playing = true;
        EcsExtensions::StartPlay(*world);
        _waitForPlayer->Dispose();
    });
}

}  // namespace sixages::game
