#pragma once
/// Scene processes: load a scene, unload one (and release what nothing uses any more), make a loaded one
/// the active scene.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/support/utils/Process.h"

namespace sixages::game {

/// Loads a scene asynchronously through the main scene manager; measurable.
class LoadingProcess final : public Process, public IProgressable {
public:
    LoadingProcess(std::string sceneName, LoadSceneMode mode)
        : _sceneName(std::move(sceneName)), _mode(mode) {}
    /// Starts the load (what LoadSceneAsync throws, it throws); completes when the scene has loaded.
    void Do(std::function<void()> complete) override;
    /// The load's progress; 0 before Do.
    float Progress() const override;

private:
    std::string _sceneName;
    LoadSceneMode _mode;
    std::shared_ptr<AsyncOperation> _operation;
};

/// Unloads a loaded scene, then releases the templates nothing uses any more, then completes.
class UnloadProcess final : public Process {
public:
    explicit UnloadProcess(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    /// std::invalid_argument as UnloadSceneAsync when no such scene is loaded.
    void Do(std::function<void()> complete) override;

private:
    std::string _sceneName;
};

/// Makes the loaded scene of a name the active one and completes at once; its progress is always 0.5.
class SetActiveSceneProcess final : public Process, public IProgressable {
public:
    explicit SetActiveSceneProcess(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    /// std::invalid_argument "[SetActiveSceneProcess] No loaded scene <name>" when there is none.
    void Do(std::function<void()> complete) override;
    float Progress() const override { return 0.5f; }

private:
    std::string _sceneName;
};

}  // namespace sixages::game
