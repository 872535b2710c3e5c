#pragma once
/// ISceneLoadingManager: the project-wide service that changes scenes.

#include <string>

#include "game/shell/loading/EScene.h"

namespace sixages::game {

/// Main thread only.
class ISceneLoadingManager {
public:
    virtual ~ISceneLoadingManager() = default;
    /// The scene the game is in or going to.
    virtual const std::string& CurrentScene() const = 0;
    /// Starts a change to the scene `key`.
    virtual void LoadScene(const std::string& key) = 0;
    /// LoadScene with the member's name.
    virtual void LoadScene(EScene key) = 0;
    /// LoadScene(CurrentScene()).
    virtual void ReloadScene() = 0;
};

}  // namespace sixages::game
