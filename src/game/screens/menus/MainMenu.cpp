// The menu opens on New game, so a player who only wanted to go on is not one Enter away from losing their
// progress: New game asks first whenever there is something to lose, and Continue keeps the stored record.
// The switches list "Off" before "On", so a switch's index is its value; with two options both steps
// toggle.
#include "game/screens/menus/MainMenu.h"

#include <functional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/UserFiles.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/screens/menus/SaveFiles.h"
#include "game/screens/menus/Switcher.h"
#include "game/shell/loading/ISceneLoadingManager.h"
#include "game/support/audio/GameSounds.h"
#include "game/support/audio/IKvAudio.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"
#include "game/ui_framework/ISelectableMapper.h"
#include "game/ui_framework/UiExtensions.h"

namespace sixages::game {
namespace {

// Turns the switcher's index into a bool and back: true starts at index 1, "On", and a step to
// index 0 calls `store` with false. The handler owns `store`, because it runs after this function
// has returned.
void BindSwitch(Switcher& switcher, bool value, std::function<void(bool)> store) {
    switcher.Setup({"Off", "On"}, value ? 1 : 0,
                   [store = std::move(store)](std::int32_t index) { store(index == 1); });
}

}  // namespace

void MainMenuView::RegisterType() {
    // The names on the left are the ones templates use; they differ from the members, which carry
    // an underscore, so renaming a member must leave its string alone.
    ComponentRegistry::Main()
        .Register<MainMenuView>("MainMenuView")
        .Field("Continue", &MainMenuView::_continue)
        .Field("NewGame", &MainMenuView::_newGame)
        .Field("Exit", &MainMenuView::_exit)
        .Field("Music", &MainMenuView::_music)
        .Field("Sound", &MainMenuView::_sound);
}

MainMenuViewController::MainMenuViewController(
    std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
    std::shared_ptr<IGameStateService<GameState>> gameState, std::shared_ptr<SignalBus> signalBus,
    std::shared_ptr<IKvAudioSettings> audioSettings)
    : _sceneLoadingManager(std::move(sceneLoadingManager)),
      _playerData(std::move(playerData)),
      _gameState(std::move(gameState)),
      _signalBus(std::move(signalBus)),
      _audioSettings(std::move(audioSettings)) {}

void MainMenuViewController::Initialize() {
    CustomUIComponentExtensions::BindClick(View->Continue(), [this] { OnContinue(); });
    CustomUIComponentExtensions::BindClick(View->NewGame(), [this] { OnNewGame(); });
    CustomUIComponentExtensions::BindClick(View->Exit(), [] { Application::Quit(); });
    // The setting is read once, here, for the switch's starting position; after that changes flow
    // from the switch to the setting.
    BindSwitch(View->Music(), _audioSettings->MusicEnabled(),
               [this](bool on) { _audioSettings->SetMusicEnabled(on); });
    BindSwitch(View->Sound(), _audioSettings->SoundFxEnabled(),
               [this](bool on) { _audioSettings->SetSoundFxEnabled(on); });
}

std::vector<UiSoundField> MainMenuViewController::UiSoundFields() const {
    return {UiSound(&View->Continue(), GameSounds::kClick),
            UiSound(&View->NewGame(), GameSounds::kClick),
            UiSound(&View->Exit(), GameSounds::kClick),
            UiSound(View->Music().PrevButton(), GameSounds::kClick),
            UiSound(View->Music().NextButton(), GameSounds::kClick),
            UiSound(View->Sound().PrevButton(), GameSounds::kClick),
            UiSound(View->Sound().NextButton(), GameSounds::kClick)};
}

// OnShow may disable Continue but never touches New game, so the focus does not start on a button
// this controller has turned off.
CustomSelectable* MainMenuViewController::DefaultSelectable() const {
    return &View->NewGame();
}

// One sign of progress is enough. At level 0 with both counts 0, a saved world that is not new
// still makes this true; at level 0 with 3 resources the saved world is not even asked for. Both
// services must return a non-null record, as the results are dereferenced unchecked.
bool MainMenuViewController::HasProgress() const {
    const CommonPlayerData& data = *_playerData->GetData();
    return data.CurrentLevel > 0 || data.ResourceAmount > 0 || data.KillsAmount > 0 ||
           !_gameState->GetData()->IsNewGame();
}

void MainMenuViewController::OnShow() {
    // Worked out again at each show, so the button follows progress made or erased since the last
    // one.
    View->Continue().SetInteractable(HasProgress());
}

void MainMenuViewController::OnNewGame() {
    if (!HasProgress()) {
        StartOver();
        return;
    }
    // Nothing has been changed when the question opens, so answering No leaves the record and the
    // saved world as they were. The answer arrives through the callback, which uses this
    // controller.
    UiExtensions::OpenQuestionPopUp(*_signalBus, kNewGameQuestion, [this](bool yes) {
        if (yes) {
            StartOver();
        }
    });
}

void MainMenuViewController::OnContinue() {
    // Checked here as well as in OnShow, because this method is public and can be called without
    // the button.
    if (HasProgress()) {
        _sceneLoadingManager->LoadScene(EScene::Game);
    }
}

// Progress lives in two places and both have to go: a default record replaces the stored level and
// counts, and the saved world is removed separately. With only the record replaced, HasProgress
// could still be true because of the world.
void MainMenuViewController::StartOver() {
    _sceneLoadingManager->LoadScene(EScene::Game);
    _playerData->Save(std::make_shared<CommonPlayerData>());
    _gameState->Remove();
}

void MainMenuWindow::AddControllers() {
    // The save file pair first: its row stays above the menu's full-screen background.
    if (_container->Resolve<IUserFiles>()->Available()) {
        AddController<SaveFilesViewController>();
    }
    // AddController fills this pointer with the controller it creates, so the registration below
    // has to come after it; until then the pointer is null.
    std::shared_ptr<MainMenuViewController> controller;
    AddController<MainMenuViewController>(controller);
    // The mapper is keyed by the window's name, which ties the starting focus to this window.
    _container->Resolve<ISelectableMapper>()->Register(Name(), controller->DefaultSelectable());
}

}  // namespace sixages::game
