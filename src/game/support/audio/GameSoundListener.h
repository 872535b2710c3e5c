#pragma once
/// GameSoundListener: the game scene's sounds: the music of the current age, and the effects of pickups,
/// knock-outs, attacks and a finished level, played through the audio service.

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class IAudioBase;
class IKvAudio;
struct CommonPlayerData;
template <class T>
class ICommonPlayerDataService;

/// Clip names of the game's effects in "Sound/Fx" and of the music entries of the audio base.
struct GameSounds {
    static constexpr const char* kPickup = "pickup";
    static constexpr const char* kKnockOut = "knockout";
    static constexpr const char* kMeleeSwing = "swing";
    static constexpr const char* kGunfireShot = "shot";
    static constexpr const char* kLevelFinish = "levelfinish";
    /// The interface click in "Sound/Ui".
    static constexpr const char* kClick = "click";
    /// The audio-base entry of level `level`'s music: "Music1" .. "Music6". [Limit: 0..5]
    static std::string MusicEntry(int level);
};

/// The sounds that game code asks for where no signal tells of them.
class IGameSoundEvents {
public:
    virtual ~IGameSoundEvents() = default;
    /// The player starts an attack: a melee swing or a gunfire shot, by class.
    virtual void PlayerAttacked(EPlayerClass playerClass) = 0;
    /// The level's quest is complete (the finish pop-up opens).
    virtual void LevelFinished() = 0;
};

/// Bound in the game scene. Initialize starts the music of the player's CurrentLevel and listens:
/// SignalCollectResource plays the pickup, SignalKilledEnemies the knock-out, SignalFinishEvolution (the
/// next level has started, CurrentLevel already advanced) the new level's music. Dispose stops listening
/// and stops the music. A sound that cannot be played is logged as an error, never thrown into the frame.
class GameSoundListener final : public IGameSoundEvents, public IInitializable, public IDisposable {
public:
    using Dependencies =
        di::Deps<SignalBus, IKvAudio, ICommonPlayerDataService<CommonPlayerData>, IAudioBase>;
    GameSoundListener(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<IKvAudio> kvAudio,
                      std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                      std::shared_ptr<IAudioBase> audioBase);

    void Initialize() override;
    void Dispose() override;
    void PlayerAttacked(EPlayerClass playerClass) override;
    void LevelFinished() override;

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
