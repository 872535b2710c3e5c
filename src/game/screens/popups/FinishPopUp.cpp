// The black screen covers the pop-up and the world for the whole fade and takes the pointer while it
// shows; a press that comes another way (a key, a gamepad) still meets the once-per-showing guard, so the
// fade's end cannot advance a second level.
#include "game/screens/popups/FinishPopUp.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/support/audio/GameSounds.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {

void FinishPopUpView::RegisterType() {
    ComponentRegistry::Main()
        .Register<FinishPopUpView>("FinishPopUpView")
        .Field("button", &FinishPopUpView::button);
}

std::vector<UiSoundField> FinishPopUpViewController::UiSoundFields() const {
    return {UiSound(&View->GetButton(), GameSounds::kClick)};
}

void FinishPopUpViewController::Initialize() {
    WireButton(View->GetButton(), [this] { OnCompleteButtonClick(); });
}

void FinishPopUpViewController::OnShow() {
    _advanced = false;
    FadeFromBlack([this] { OnCompleteButtonClick(); }, kAdvanceSeconds);
}

void FinishPopUpViewController::OnCompleteButtonClick() {
    if (std::exchange(_advanced, true))
        return;
    FadeFromBlack(nullptr, kChangeFadeSeconds);
    _commonPlayerData->CurrentLevel += 1;
    _playerData->Save(_commonPlayerData);
    if (_commonPlayerData->CurrentLevel >= kLevelCount) {
        _commonPlayerData->CurrentLevel = 0;
        _playerData->Save(_commonPlayerData);
    }
    const Entity evolution = _world->NewEntity();
    evolution.Get<CreateNewEvolutionComponent>();
    evolution.Get<DestroyPreviousEvolutionComponent>();
    SignalExtensions::OpenWindow<StartPopUpWindow>(*_signalBus, EWindowLayer::Local);
    _signalBus->Fire(SignalFinishEvolution{});
}

void FinishPopUpViewController::FadeFromBlack(std::function<void()> complete, float duration) {
    SignalExtensions::OpenWindow<BlackScreenWindow>(*_signalBus, EWindowLayer::Project);
    _signalBus->Fire(SignalBlackScreen(false, std::move(complete), duration, Color{}));
}

void FinishPopUpWindow::AddControllers() {
    AddController<FinishPopUpViewController>();
}

}  // namespace sixages::game
