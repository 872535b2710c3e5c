#pragma once
/// LevelFlowFixture: the game scene started as the program starts it (project context over a test data
/// directory, "Game" loaded, its UI started), with the HUD's and pop-ups' views and the pointer at hand.

#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneContext.h"
#include "game/simulation/save/CommonPlayerData.h"

namespace sixages {
class Component;
}  // namespace sixages

namespace sixages::game {

/// Each test starts with a fresh data directory; Start loads the scene and opens the start pop-up.
class LevelFlowFixture : public GameSceneFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    LevelFlowFixture() : GameSceneFixture(5) {}
    void SetUp() override;

    /// Loads "Game", starts its UI and runs frames until the player stands; the start pop-up is then open.
    void Start();
    /// Ends the game as the program does and starts it again over the same data directory.
    void Restart();

    /// The game scene's binding of T.
    template <class T>
    std::shared_ptr<T> Game() const {
        return game->GetContainer().Resolve<T>();
    }
    /// The project context's binding of T.
    template <class T>
    static std::shared_ptr<T> Project() {
        return ProjectContext::Get().GetContainer().Resolve<T>();
    }
    /// The cached player progress record.
    static CommonPlayerData& Progress();
    /// The record as a new service reads it from the file.
    static CommonPlayerData StoredProgress();
    /// The name of the focused window of the Local layer.
    std::string LocalWindow() const;
    /// The number of windows open on the Project layer.
    static std::size_t ProjectWindows();

    void Frames(int count);
    /// Runs frames until `seconds` of frame time have passed.
    void Seconds(float seconds);
    /// A pointer press and release at the centre of `element`, through the UI's event system, then a frame.
    void Click(Component& element);
    /// Clicks the start pop-up's OK and runs a frame, so the stage is Play.
    void PressOk();

    /// Fires `count` collect signals of 1 each.
    void Collect(int count);
    /// Fires `count` kill signals of 1 each.
    void Kill(int count);
    std::string ResourceText() const;
    std::string KillText() const;

    Context* game = nullptr;
};

}  // namespace sixages::game
