#pragma once
/// SceneLoadingManager: builds and starts the queue of processes of every scene change.

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "game/shell/loading/ISceneLoadingManager.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class LoadingProcessor;

/// A change to `key` runs, one step after another: the uid generator cleared (at once), the project black
/// screen fading to black over 1 s, "LoadingScene" loaded additively, the current scene unloaded, `key`
/// loaded additively, "LoadingScene" unloaded, the context "[MENU CONTEXT]" (for "MainMenu", exactly) or
/// "[GAME CONTEXT]" started, 15 frames, the fade from black started, SignalGameInit fired one frame later.
/// CurrentScene is `key` from the moment LoadScene returns. A change asked for while another runs is
/// refused with an error line, so a second press cannot start a second queue. Main thread only.
class SceneLoadingManager final : public ISceneLoadingManager {
public:
    static constexpr const char* GAME_CONTEXT = "[GAME CONTEXT]";
    static constexpr const char* MENU_CONTEXT = "[MENU CONTEXT]";
    static constexpr const char* MENU_SCENE = "MainMenu";
    static constexpr const char* LOAD_SCENE = "LoadingScene";
    /// Frames waited after the new context started, before the fade from black.
    static constexpr int kSettleFrames = 15;

    using Dependencies = di::Deps<SignalBus>;
    /// CurrentScene starts as the engine's active scene's name (empty when there is none).
    explicit SceneLoadingManager(std::shared_ptr<SignalBus> signalBus);
    ~SceneLoadingManager() override;

    const std::string& CurrentScene() const override { return _currentScene; }
    void LoadScene(const std::string& key) override;
    void LoadScene(EScene key) override;
    void ReloadScene() override;
    /// The progress of the latest change: 0 before the first, about 0.5 once "LoadingScene" is in, 1 once
    /// the target is in, and 1 from then on. [Range: 0..1]
    float GetProgress() const;

private:
    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<LoadingProcessor> _processor;
    std::string _currentScene;
};

}  // namespace sixages::game
