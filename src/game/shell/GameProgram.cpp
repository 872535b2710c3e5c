// Until the start-up with its splash and menu exists, this does the part of it that puts a person in the
// world: the game scene, then what the game scene's initializer does: its UI objects initialised, the start
// pop-up opened and the touch surface switched on. Play starts when the player presses the pop-up's OK.
#include "game/shell/GameProgram.h"

#include <memory>
#include <string>

#include "engine/di/Context.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/shell/GameSetup.h"
#include "game/simulation/components/GameStateComponents.h"

namespace sixages::game {

GameProgram::GameProgram(const std::string& assetsRoot) {
    RegisterGameTypes();
    StartGameProject(assetsRoot);
    BeginLoadingGameScene()->OnCompleted([this] { RunGameScene(); });
}

GameProgram::~GameProgram() {
    StopGameProject();
}

bool GameProgram::IsPlaying() const {
    if (_gameContext == nullptr) {
        return false;
    }
    Filter& stages = _gameContext->GetContainer().Resolve<World>()->GetFilter<Inc<GameStageComponent>>();
    return !stages.IsEmpty() && stages.GetEntity(0).Get<GameStageComponent>().Value == EGameStage::Play;
}

std::optional<Vector2> GameProgram::StartButtonPoint() const {
    return StartPopUpOkPoint(_gameContext);
}

void GameProgram::RunGameScene() {
    _gameContext = &RunGameContext();
}

}  // namespace sixages::game
