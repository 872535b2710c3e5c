// The level is read from the service's record at every show, so the pop-up that follows a finished level
// names the resource of the level the finish pop-up has just advanced to.
// Play can only start on a level that stands: the intro that the stage change starts turns the camera to
// the player, whose object is made a run or two after the level is built. A press that comes before it is
// ignored, rather than failing the frame; the pop-up is still open, so the player presses again.
#include "game/screens/popups/StartPopUp.h"

#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/screens/hud/GameHudWindow.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/support/audio/GameSounds.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {

void StartPopUpView::RegisterType() {
    ComponentRegistry::Main()
        .Register<StartPopUpView>("StartPopUpView")
        .Field("okButton", &StartPopUpView::okButton)
        .Field("resourceText", &StartPopUpView::resourceText)
        .Field("resourceIcon", &StartPopUpView::resourceIcon)
        .Field("icons", &StartPopUpView::icons)
        .Field("ageName", &StartPopUpView::ageName)
        .Field("ageNumber", &StartPopUpView::ageNumber)
        .Field("collectText", &StartPopUpView::collectText)
        .Field("killText", &StartPopUpView::killText)
        .Field("ageNames", &StartPopUpView::ageNames);
}

std::vector<UiSoundField> StartPopUpViewController::UiSoundFields() const {
    return {UiSound(&View->OkButton(), GameSounds::kClick)};
}

void StartPopUpViewController::Initialize() {
    WireButton(View->OkButton(), [this] { PressOk(); });
}

void StartPopUpViewController::PressOk() {
    if (_world->GetFilter<Inc<PlayerComponent, LinkComponent>>().IsEmpty()) {
        return;
    }
    EcsExtensions::StartPlay(*_world);
    if (_commonPlayerData->FirstStart) {
        _commonPlayerData->FirstStart = false;
        _playerData->Save(_commonPlayerData);
    }
    SignalExtensions::OpenWindow<GameHudWindow>(*_signalBus, EWindowLayer::Local);
}

void StartPopUpViewController::OnShow() {
    const std::int32_t level = _playerData->GetData()->CurrentLevel;
    View->ResourceText().SetText(pickables.at(static_cast<std::size_t>(level)));
    View->SetIcon(level);
    View->AgeName().SetText(View->AgeNameOf(level));
    View->AgeNumber().SetText("Age " + std::to_string(level + 1) + " of " + std::to_string(pickables.size()));
    const UIConfig& quest = _gameConfig->GetUIConfig();
    View->CollectText().SetText("Collect " + std::to_string(quest.ResourceTarget(level)));
    View->KillText().SetText("Knock out " + std::to_string(quest.KillTarget(level)));
    View->OkButton().Select();  // so Enter, Space or a gamepad's A presses it
}

void StartPopUpWindow::AddControllers() {
    AddController<StartPopUpViewController>();
}

}  // namespace sixages::game
