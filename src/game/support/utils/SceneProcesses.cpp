/*
 * Runs scene changes as process steps on the main scene manager: loading and unloading complete
 * through asynchronous operations, activation before Do returns.
 */
#include "game/support/utils/SceneProcesses.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace sixages::game {

void LoadingProcess::Do(std::function<void()> complete) {
    _operation = SceneManager::Main().LoadSceneAsync(_sceneName, _mode);
    _operation->OnCompleted(std::move(complete));
}

float LoadingProcess::Progress() const {
    return _operation ? _operation->Progress() : 0.0f;
}

void UnloadProcess::Do(std::function<void()> complete) {
    SceneManager::Main().UnloadSceneAsync(_sceneName)->OnCompleted([complete = std::move(complete)] {
        // Releasing starts only once the unload has finished, when the scene no longer holds its
        // assets.
        SceneManager::Main().UnloadUnusedAssetsAsync()->OnCompleted(complete);
    });
}

void SetActiveSceneProcess::Do(std::function<void()> complete) {
    // The scene must already be loaded, so queue this step after its LoadingProcess.
    Scene* scene = SceneManager::Main().GetSceneByName(_sceneName);
    if (scene == nullptr) {
        throw std::invalid_argument("[SetActiveSceneProcess] No loaded scene " + _sceneName);
    }
    SceneManager::Main().SetActiveScene(*scene);
    complete();
}

}  // namespace sixages::game
