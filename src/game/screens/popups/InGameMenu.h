#pragma once
/// The in-game menu: Continue, Save game and Go to menu, over the paused game.

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages {
class SignalBus;
class Text;
class World;
}  // namespace sixages

namespace sixages::game {

class CustomButton;
class IPauseService;
class ISceneLoadingManager;
struct GameState;
template <class T>
class IGameStateService;

/// Template fields: "Continue", "GoMenu", "SaveGame" (CustomButtons), "Notice" (a text).
class InGameMenuView final : public UiView {
public:
    CustomButton& Continue() const { return *_continue; }
    CustomButton& GoMenu() const { return *_goMenu; }
    CustomButton& SaveGame() const { return *_saveGame; }
    /// The line that tells how the last save went; empty until one ends.
    Text& Notice() const { return *_notice; }
    /// Registers the type for templates as "InGameMenuView".
    static void RegisterType();

private:
    Ref<CustomButton> _continue;
    Ref<CustomButton> _goMenu;
    Ref<CustomButton> _saveGame;
    Ref<Text> _notice;
};

/// Pauses when shown and selects Go to menu; Continue closes the menu (as the player's back does), which
/// lifts the pause; Save game saves and leaves the menu open, whose notice says "Game saved" once the file
/// is written, or why the save failed; Go to menu closes it, keeping the pause, and
/// after a short clearing fade loads "MainMenu". Main thread only.
class InGameMenuViewController final : public UiController<InGameMenuView>, public IInitializable {
public:
    using Dependencies =
        di::Deps<ISceneLoadingManager, World, SignalBus, IPauseService, IGameStateService<GameState>>;
    using Interfaces = BoundInterfaces<IInitializable>;
    /// The saved game's service tells it when a save asked for here is written, or why not.
    InGameMenuViewController(std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
                             std::shared_ptr<World> world, std::shared_ptr<SignalBus> signalBus,
                             std::shared_ptr<IPauseService> pauseService,
                             std::shared_ptr<IGameStateService<GameState>> gameState);
    void Initialize() override;
    void OnContinue();
    void OnSaveGame();
    void OnGoMenu();

protected:
    void OnShow() override;
    /// Lifts the pause unless the player is leaving for the menu.
    void OnHide() override;

private:
    std::shared_ptr<ISceneLoadingManager> _sceneLoadingManager;
    std::shared_ptr<World> _world;
    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<IPauseService> _pauseService;
    std::shared_ptr<IGameStateService<GameState>> _gameState;
    bool _leaving = false;
    bool _saving = false;
};

/// A full window of the Local layer called "InGameMenu".
class InGameMenuWindow final : public WindowBase {
public:
    std::string Name() const override { return "InGameMenu"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
