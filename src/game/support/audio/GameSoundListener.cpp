// Two ages share one music loop, so the six audio-base entries name three files; the entries still go
// per level, so an age can get a loop of its own by changing the asset alone. The loops are streamed: the
// change of music at an evolution reads a file header, and the mixer decodes the samples as it plays them.
// The effects are short and decoded whole, all of them as the scene starts (behind the black screen of the
// scene change), so the first pickup or finished level of a run does not wait for a decode.
#include "game/support/audio/GameSoundListener.h"

#include <exception>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/support/audio/GameSounds.h"
#include "game/support/audio/IKvAudio.h"
#include "game/support/audio/KvAudio.h"
#include "game/ui_framework/EWindowLayer.h"
#include "game/ui_framework/IWindow.h"
#include "game/ui_framework/WindowSignals.h"
#include "game/world/config/AudioBase.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages::game {
namespace {

constexpr const char* kLogPrefix = "[GameSoundListener] ";
constexpr const char* kFinishPopUp = "FinishPopUp";
constexpr const char* kEffects[] = {GameSounds::kPickup, GameSounds::kKnockOut, GameSounds::kLevelFinish,
                                    GameSounds::kMeleeSwing, GameSounds::kGunfireShot};

// Runs `play` at once and turns a std::exception into a log line; anything thrown that does not
// derive from it still passes through to the caller.
template <class F>
void Logged(F play) {
    try {
        play();
    } catch (const std::exception& error) {
        Log::Error(std::string(kLogPrefix) + error.what());
    }
}

}  // namespace

GameSoundListener::GameSoundListener(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<IKvAudio> kvAudio,
                                     std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                                     std::shared_ptr<IAudioBase> audioBase)
    : _signalBus(std::move(signalBus)),
      _kvAudio(std::move(kvAudio)),
      _playerData(std::move(playerData)),
      _audioBase(std::move(audioBase)) {}

void GameSoundListener::Initialize() {
    for (const char* clip : kEffects) {
        Logged([clip] { AudioClips::Load(std::string(KvAudio::kFxFolder) + "/" + clip); });
    }
    PlayLevelMusic();
    _disposables.Add(_signalBus->Subscribe<SignalCollectResource>(
        [this](const SignalCollectResource&) { PlayFx(GameSounds::kPickup); }));
    _disposables.Add(_signalBus->Subscribe<SignalKilledEnemies>(
        [this](const SignalKilledEnemies&) { PlayFx(GameSounds::kKnockOut); }));
    _disposables.Add(_signalBus->Subscribe<SignalActiveWindow>(
        [this](const SignalActiveWindow& active) {
            if (active.Window && active.Window->Name() == kFinishPopUp)
                PlayFx(GameSounds::kLevelFinish);
        },
        EWindowLayer::Local));
    _disposables.Add(_signalBus->Subscribe<SignalFinishEvolution>(
        [this](const SignalFinishEvolution&) { PlayLevelMusic(); }));
}

// The subscriptions go first, so no late SignalFinishEvolution can start music again after the
// stop. StopMusic is not wrapped in Logged, so an error from the audio service reaches the caller.
void GameSoundListener::Dispose() {
    _disposables.Dispose();
    _kvAudio->StopMusic();
}

void GameSoundListener::MeleeSwing() {
    PlayFx(GameSounds::kMeleeSwing);
}

void GameSoundListener::GunfireShot() {
    PlayFx(GameSounds::kGunfireShot);
}

void GameSoundListener::QuestTargetReached() {
    PlayFx(GameSounds::kTarget);
}

void GameSoundListener::GameSaved() {
    PlayFx(GameSounds::kSaved);
}

void GameSoundListener::PlayFx(const char* clip) {
    Logged([this, clip] { _kvAudio->PlayFx(clip); });
}

void GameSoundListener::PlayLevelMusic() {
    const int level = _playerData->GetData()->CurrentLevel;
    if (level < 0 || level >= kLevelCount) {
        Log::Error(std::string(kLogPrefix) + "no music for level " + std::to_string(level));
        return;
    }
    Logged([this, level] {
        _kvAudio->PlayMusic(AudioClips::LoadStreamed(_audioBase->Get(GameSounds::MusicEntry(level)).path));
    });
}

}  // namespace sixages::game
