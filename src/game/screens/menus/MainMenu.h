#pragma once
/// The main menu: Continue, New game and Exit, then the Music and Sound switches; New game has the focus
/// first.

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"
#include "game/support/audio/UiSound.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class CustomButton;
class IKvAudioSettings;
class ISceneLoadingManager;
class Switcher;

/// Template fields: "Continue", "NewGame", "Exit" (CustomButtons), "Music" and "Sound" (Switchers).
class MainMenuView final : public UiView {
public:
    CustomButton& Continue() const { return *_continue; }
    CustomButton& NewGame() const { return *_newGame; }
    CustomButton& Exit() const { return *_exit; }
    /// The row of the music switch.
    Switcher& Music() const { return *_music; }
    /// The row of the sound-effects switch.
    Switcher& Sound() const { return *_sound; }
    /// Registers the type for templates as "MainMenuView".
    static void RegisterType();

private:
    Ref<CustomButton> _continue;
    Ref<CustomButton> _newGame;
    Ref<CustomButton> _exit;
    Ref<Switcher> _music;
    Ref<Switcher> _sound;
};

/// Continue loads "Game" keeping the stored progress (the game scene restores the saved world); it can be
/// used only when there is something to continue: a level, a count or a saved world. New game starts over:
/// when there is something to lose it first asks, and only Yes loads "Game", saves a fresh progress record
/// and removes the saved world. Exit quits. Music and Sound show the audio switches as "On" / "Off", and
/// each step stores its switch at once. Every button clicks audibly. Main thread only.
class MainMenuViewController final : public UiController<MainMenuView>,
                                     public IInitializable,
                                     public IDefaultSelectable,
                                     public IKvUiSoundPlayable {
public:
    /// The question New game asks when there is progress to lose.
    static constexpr const char* kNewGameQuestion = "Start a new game? Your progress will be lost.";

    using Dependencies = di::Deps<ISceneLoadingManager, ICommonPlayerDataService<CommonPlayerData>,
                                  IGameStateService<GameState>, SignalBus, IKvAudioSettings>;
    using Interfaces = BoundInterfaces<IInitializable, IKvUiSoundPlayable>;
    MainMenuViewController(std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
                           std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                           std::shared_ptr<IGameStateService<GameState>> gameState,
                           std::shared_ptr<SignalBus> signalBus,
                           std::shared_ptr<IKvAudioSettings> audioSettings);
    /// Wires the three buttons for the life of their objects and sets the two switches to the stored
    /// values.
    void Initialize() override;
    /// New game.
    CustomSelectable* DefaultSelectable() const override;
    /// Asks first when HasProgress, then starts over on Yes; starts over at once otherwise.
    void OnNewGame();
    /// Loads "Game" with the stored progress; nothing when there is nothing to continue.
    void OnContinue();
    /// Whether the stored progress is beyond a fresh record (a level or a count) or a world is saved.
    bool HasProgress() const;
    /// The three buttons and the switches' arrows click.
    std::vector<UiSoundField> UiSoundFields() const override;

protected:
    /// Lets Continue be used only when there is something to continue.
    void OnShow() override;

private:
    void StartOver();

    std::shared_ptr<ISceneLoadingManager> _sceneLoadingManager;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _playerData;
    std::shared_ptr<IGameStateService<GameState>> _gameState;
    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<IKvAudioSettings> _audioSettings;
};

/// A full window of the Local layer called "MainMenu" that back never closes; it registers New game with
/// its layer's selectable mapper, so the focus starts there.
class MainMenuWindow final : public WindowBase, public INoneBack {
public:
    std::string Name() const override { return "MainMenu"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
