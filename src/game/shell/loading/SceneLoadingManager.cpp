// Both loads are additive and the old scene goes while the loading scene stands, so some scene is always
// loaded; once the loading scene is unloaded the new scene is the only one, so it becomes the active scene
// and what its context's installers instantiate goes into it.
#include "game/shell/loading/SceneLoadingManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/loading/GameProcesses.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/support/utils/FrameProcesses.h"
#include "game/support/utils/LoadingProcessor.h"
#include "game/support/utils/SceneProcesses.h"

namespace sixages::game {

std::string ToString(EScene scene) {
    switch (scene) {
        case EScene::SplashScene:
            return "SplashScene";
        case EScene::LoadingScene:
            return "LoadingScene";
        case EScene::MainMenu:
            return "MainMenu";
        case EScene::Game:
            return "Game";
    }
    return "Game";
}

SceneLoadingManager::SceneLoadingManager(std::shared_ptr<SignalBus> signalBus)
    : _signalBus(std::move(signalBus)) {
    if (const Scene* active = SceneManager::Main().GetActiveScene()) {
        _currentScene = active->Name();
    }
}

SceneLoadingManager::~SceneLoadingManager() = default;

void SceneLoadingManager::LoadScene(const std::string& key) {
    if (_processor && _processor->IsRunning()) {
        Log::Error("[SceneLoadingManager] A scene change is running; \"" + key + "\" is not loaded");
        return;
    }
    UidGenerator::Clear();
    _processor = std::make_shared<LoadingProcessor>();
    _processor->AddProcess(std::make_shared<ProjectWindowBack>(_signalBus, true))
        .AddProcess(std::make_shared<LoadingProcess>(LOAD_SCENE, LoadSceneMode::Additive))
        .AddProcess(std::make_shared<UnloadProcess>(_currentScene))
        .AddProcess(std::make_shared<LoadingProcess>(key, LoadSceneMode::Additive))
        .AddProcess(std::make_shared<UnloadProcess>(LOAD_SCENE))
        .AddProcess(std::make_shared<RunContextProcess>(key == MENU_SCENE ? MENU_CONTEXT : GAME_CONTEXT))
        .AddProcess(std::make_shared<DelayProcess>(kSettleFrames))
        .AddProcess(std::make_shared<ProjectWindowBack>(_signalBus, false))
        .AddProcess(std::make_shared<SignalFireProcess<SignalGameInit>>(_signalBus, SignalGameInit{}));
    _processor->DoProcess();
    _currentScene = key;
}

void SceneLoadingManager::LoadScene(EScene key) {
    LoadScene(ToString(key));
}

void SceneLoadingManager::ReloadScene() {
    LoadScene(std::string(_currentScene));
}

float SceneLoadingManager::GetProgress() const {
    return _processor ? _processor->Progress() : 0.0f;
}

}  // namespace sixages::game
