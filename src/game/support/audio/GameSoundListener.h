#pragma once
/// GameSoundListener: the game scene's sounds: the music of the current age, and the effects of pickups,
/// knock-outs, the player's attacks and a finished level, played through the audio service.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/actors/IPlayerAttackSounds.h"
#include "game/support/audio/IFeedbackSounds.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class IAudioBase;
class IKvAudio;
struct CommonPlayerData;
template <class T>
class ICommonPlayerDataService;

/// Bound in the game scene. Initialize loads the effects, starts the music of the player's CurrentLevel
/// (streamed) and listens on the
/// scene's bus: SignalCollectResource plays the pickup, SignalKilledEnemies the knock-out, the finish
/// pop-up ("FinishPopUp") becoming the active window of the Local layer the level finish, and
/// SignalFinishEvolution (the next level starts, CurrentLevel already advanced) the new level's music.
/// The combat systems ask for the attack sounds, the screens for the quest target's and the save's. Dispose
/// stops listening and stops the music. A sound that cannot be played is logged as an error, never thrown
/// into the frame.
class GameSoundListener final : public IPlayerAttackSounds,
                                public IFeedbackSounds,
                                public IInitializable,
                                public IDisposable {
public:
    using Dependencies =
        di::Deps<SignalBus, IKvAudio, ICommonPlayerDataService<CommonPlayerData>, IAudioBase>;
    GameSoundListener(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<IKvAudio> kvAudio,
                      std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                      std::shared_ptr<IAudioBase> audioBase);

    void Initialize() override;
    void Dispose() override;
    void MeleeSwing() override;
    void GunfireShot() override;
    void QuestTargetReached() override;
    void GameSaved() override;

private:
    void PlayLevelMusic();
    void PlayFx(const char* clip);

    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<IKvAudio> _kvAudio;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _playerData;
    std::shared_ptr<IAudioBase> _audioBase;
    CompositeDisposable _disposables;
};

}  // namespace sixages::game
