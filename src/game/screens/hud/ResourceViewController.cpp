// Both handlers add to their count the same way (AddToCount), checking the quest before they store: a
// completing pickup or kill resets both counts first, so it stores 0 and shows 0 over the old target, while
// the other counter keeps its text until the HUD is shown again. A count past its target (the other one still
// short) grows here only, so the stored record and the text never show more than the target.
#include "game/screens/hud/ResourceViewController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/AddTo.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/FinishPopUp.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {
ResourceViewController::ResourceViewController(
    std::shared_ptr<World> world, std::shared_ptr<SignalBus> signalBus,
    std::shared_ptr<IGameConfig> gameConfig,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData)
    : _world(std::move(world)),
      _signalBus(std::move(signalBus)),
      _gameConfig(std::move(gameConfig)),
      _playerData(std::move(playerData)) {}

void ResourceViewController::Initialize() {
    AddTo(_signalBus->GetStream<SignalCollectResource>().Subscribe(
              [this](const SignalCollectResource& signal) { OnCollectResource(signal); }),
          *View);
    AddTo(_signalBus->GetStream<SignalKilledEnemies>().Subscribe(
              [this](const SignalKilledEnemies& signal) { OnKill(signal); }),
          *View);
    // The signal's content is ignored, because NewEvolution takes the level from the progress
    // record.
    AddTo(_signalBus->GetStream<SignalFinishEvolution>().Subscribe(
              [this](const SignalFinishEvolution&) { NewEvolution(); }),
          *View);
}

void ResourceViewController::OnShow() {
    // Has to come first: it fetches the record that the icon is chosen from and sets the counts
    // and targets shown below.
    LoadProgress();
    View->SetIcon(commonPlayerData->CurrentLevel);
    ShowCount(View->AmountResourceText(), amountResource, maxResource);
    ShowCount(View->KilledEnemiesText(), killedEnemies, maxKills);
}

void ResourceViewController::OnCollectResource(const SignalCollectResource& signal) {
    AddToCount(amountResource, signal.AmountResource, maxResource, &CommonPlayerData::ResourceAmount,
               &ResourceView::AmountResourceText);
}

void ResourceViewController::OnKill(const SignalKilledEnemies& signal) {
    AddToCount(killedEnemies, signal.KilledCount, maxKills, &CommonPlayerData::KillsAmount,
               &ResourceView::KilledEnemiesText);
}

// `count` and `target` are references to members because both can change during the call.
// EnsureLoaded may only now load the targets, so a copy taken by the caller on the first signal
// would still be 0; CheckLevelQuest may reset the counts. With 9/10 resources and 5/5 kills, a
// pickup of 1 makes 10, the check resets both counts, and `count` then reads 0, so "0/10" is
// shown.
void ResourceViewController::AddToCount(std::int32_t& count, std::int32_t amount, const std::int32_t& target,
                                        std::int32_t CommonPlayerData::*stored,
                                        Text& (ResourceView::*text)() const) {
    // Loading overwrites both counts, so it must happen before the addition or the amount would be
    // lost.
    EnsureLoaded();
    count += amount;
    // Both counts are passed whichever one grew, since the level needs both. The check stands
    // before the early return so that an overshoot can still complete the level: with the kills
    // met, a pickup of 3 at 9/10 gives 12, which counts as reached.
    CheckLevelQuest(amountResource, killedEnemies);
    // A count equal to its target passes, so "10/10" is stored and shown while the other counter
    // is still short.
    if (count > target) {
        return;
    }
    (*commonPlayerData).*stored = count;
    _playerData->Save(commonPlayerData);
    ShowCount(((*View).*text)(), count, target);
}

void ResourceViewController::NewEvolution() {
    EnsureLoaded();
    LoadTargets();
}

// Needs the record and targets loaded, as it writes to the record without a null check. The level
// and the targets stay as they are here; NewEvolution brings in the next targets.
void ResourceViewController::CheckLevelQuest(std::int32_t resource, std::int32_t kills) {
    if (resource < maxResource || kills < maxKills) {
        return;
    }
    Log::Info("Level Complete");
    // The running counts and the record's copies are cleared together, so a later load from the
    // record does not bring the finished level's counts back.
    amountResource = 0;
    killedEnemies = 0;
    commonPlayerData->ResourceAmount = 0;
    commonPlayerData->KillsAmount = 0;
    _playerData->Save(commonPlayerData);
    // Play is stopped through the world: the stage change is put there as a component on an entity
    // of its own.
    _world->NewEntity().Get<NewStageComponent>().Value = EGameStage::Stop;
    SignalExtensions::OpenWindow<FinishPopUpWindow>(*_signalBus, EWindowLayer::Local);
}

void ResourceViewController::LoadProgress() {
    commonPlayerData = _playerData->GetData();
    LoadTargets();
    amountResource = commonPlayerData->ResourceAmount;
    killedEnemies = commonPlayerData->KillsAmount;
}

// A null record means nothing has been loaded yet. Later calls leave the running counts alone,
// including one that has grown past its target and so differs from the stored value.
void ResourceViewController::EnsureLoaded() {
    if (commonPlayerData == nullptr) {
        LoadProgress();
    }
}

// Reads the level from the held record, so `commonPlayerData` must be set before the call. The
// counts are left untouched.
void ResourceViewController::LoadTargets() {
    const UIConfig& config = _gameConfig->GetUIConfig();
    maxResource = config.ResourceTarget(commonPlayerData->CurrentLevel);
    maxKills = config.KillTarget(commonPlayerData->CurrentLevel);
}

void ResourceViewController::ShowCount(Text& text, std::int32_t count, std::int32_t target) {
    text.SetText(std::to_string(count) + "/" + std::to_string(target));
}

}  // namespace sixages::game
