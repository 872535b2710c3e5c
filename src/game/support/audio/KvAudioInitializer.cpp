// Writing true at every start, whatever is stored, would undo the player's "Off" at each restart; only a
// switch that was never written gets its first value here.
#include "game/support/audio/KvAudioInitializer.h"

#include "game/persistence/IPlayerPrefsManager.h"
#include "game/persistence/PlayerPrefsKeys.h"
#include "game/support/audio/KvAudio.h"

namespace sixages::game {

KvAudioInitializer::KvAudioInitializer(std::shared_ptr<KvAudio> kvAudio,
                                       std::shared_ptr<IPlayerPrefsManager> playerPrefsManager)
    : _kvAudio(std::move(kvAudio)), _playerPrefsManager(std::move(playerPrefsManager)) {}

void KvAudioInitializer::Initialize() {
    if (!_playerPrefsManager->HasKey(Value(PlayerPrefsKeys::MusicOn)))
        _kvAudio->SetMusicEnabled(true);
    if (!_playerPrefsManager->HasKey(Value(PlayerPrefsKeys::SoundFxOn)))
        _kvAudio->SetSoundFxEnabled(true);
}

}  // namespace sixages::game
