// The black screen covers the pop-up and the world for the whole fade and takes the pointer while it
// shows; a press that comes another way (a key, a gamepad) still meets the once-per-showing guard, so the
// fade's end cannot advance a second level.
#include "game/screens/popups/FinishPopUp.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/hud/GameHudWindow.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/support/audio/GameSounds.h"
#include "game/support/utils/StringExtension.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/ui_framework/WindowSignals.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {

void FinishPopUpView::RegisterType() {
    ComponentRegistry::Main()
        .Register<FinishPopUpView>("FinishPopUpView")
        .Field("button", &FinishPopUpView::button)
        .Field("collectedText", &FinishPopUpView::collectedText)
        .Field("knockedOutText", &FinishPopUpView::knockedOutText)
        .Field("timeText", &FinishPopUpView::timeText);
}

std::vector<UiSoundField> FinishPopUpViewController::UiSoundFields() const {
    return {UiSound(&View->GetButton(), GameSounds::kClick)};
}

void FinishPopUpViewController::Initialize() {
    WireButton(View->GetButton(), [this] { OnCompleteButtonClick(); });
    AddTo(_signalBus->Subscribe<SignalActiveWindow>(
              [this](const SignalActiveWindow& signal) {
                  // Only the first HUD opening starts the clock; coming back to the HUD from
                  // another window finds _playStart set and leaves it alone. The signal's Window
                  // may be null, so it is tested before its name is read.
                  if (!_playStart && signal.Window != nullptr &&
                      signal.Window->Name() == GameHudWindow::kName) {
                      _playStart = Time::CurrentTime();
                  }
              },
              EWindowLayer::Local),
          *View);
}

void FinishPopUpViewController::OnShow() {
    // Cleared before the fade starts, or the guard left set by the last showing would stop this
    // level from advancing.
    _advanced = false;
    ShowWhatWasDone();
    FadeFromBlack([this] { OnCompleteButtonClick(); }, kAdvanceSeconds);
}

// Must run before the level advances, because CurrentLevel still has to index the level just
// finished. The figures are the quest's targets, not running counts, and at() throws if the level
// has no entry in pickables.
void FinishPopUpViewController::ShowWhatWasDone() {
    const std::int32_t level = _commonPlayerData->CurrentLevel;
    const UIConfig& quest = _gameConfig->GetUIConfig();
    View->CollectedText().SetText("Collected " + std::to_string(quest.ResourceTarget(level)) + " " +
                                  StartPopUpViewController::pickables.at(static_cast<std::size_t>(level)));
    View->KnockedOutText().SetText("Knocked out " + std::to_string(quest.KillTarget(level)));
    // Reads 0 when the HUD never opened. The cast drops the fraction, so 125.7 s counts as 125 and
    // shows as 2:05. The reset below lets the next level's first HUD opening start a new clock.
    const double played = _playStart ? Time::CurrentTime() - *_playStart : 0.0;
    View->TimeText().SetText("Time " + ExtensionFormat::TimeLeftFormat(static_cast<int>(played)));
    _playStart.reset();
}

void FinishPopUpViewController::OnCompleteButtonClick() {
    // exchange returns the old flag while setting it: the first call gets false and goes on, and a
    // later one in the same showing, such as the end of the 1.5 s fade after a press, gets true
    // and leaves.
    if (std::exchange(_advanced, true))
        return;
    FadeFromBlack(nullptr, kChangeFadeSeconds);
    _commonPlayerData->CurrentLevel += 1;
    _playerData->Save(_commonPlayerData);
    // Levels run from 0 to 5. Finishing level 4 stores 5; finishing level 5 raises the value to 6,
    // which is turned back to 0 and saved again.
    if (_commonPlayerData->CurrentLevel >= kLevelCount) {
        _commonPlayerData->CurrentLevel = 0;
        _playerData->Save(_commonPlayerData);
    }
    // One entity carries both requests, to build the new level and to tear down the old. It is
    // created after CurrentLevel has changed, so whatever handles it finds the new level.
    const Entity evolution = _world->NewEntity();
    evolution.Get<CreateNewEvolutionComponent>();
    evolution.Get<DestroyPreviousEvolutionComponent>();
    SignalExtensions::OpenWindow<StartPopUpWindow>(*_signalBus, EWindowLayer::Local);
    _signalBus->Fire(SignalFinishEvolution{});
}

void FinishPopUpViewController::FadeFromBlack(std::function<void()> complete, float duration) {
    // The window is opened before the signal is fired, because its controller is what runs the
    // fade. With isShow false the colour argument has no effect, and a null `complete` is skipped
    // when the fade ends.
    SignalExtensions::OpenWindow<BlackScreenWindow>(*_signalBus, EWindowLayer::Project);
    _signalBus->Fire(SignalBlackScreen(false, std::move(complete), duration, Color{}));
}

void FinishPopUpWindow::AddControllers() {
    AddController<FinishPopUpViewController>();
}

}  // namespace sixages::game
