#pragma once
/// KvAudio: the game's audio service: music and one-shot sounds on the two sources of KvAudioSources,
/// the music and sound switches kept in the preferences, and clips by name, loaded once.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/persistence/PlayerPrefsKeys.h"
#include "game/support/audio/IKvAudio.h"

namespace sixages::game {

class IKvAudioSources;
class IPlayerPrefsManager;

/// Switches are stored under "musicon" and "soundfxon" (PlayerPrefsKeys) and saved at once, so a choice
/// outlives the program; a switch never stops or starts what already sounds. Main thread only.
class KvAudio final : public IKvAudio, public IKvAudioSettings, public IInitializable, public IDisposable {
public:
    /// The folder of effect clips.
    static constexpr const char* kFxFolder = "Sound/Fx";
    /// The folder of interface clips.
    static constexpr const char* kUiFolder = "Sound/Ui";

    using Dependencies = di::Deps<IPlayerPrefsManager>;
    /// The sources come from the audio installer, not the container.
    KvAudio(std::shared_ptr<IPlayerPrefsManager> playerPrefsManager,
            std::shared_ptr<IKvAudioSources> kvAudioSources);

    /// Lets the interface-and-effect source play on while PauseMusic holds.
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    void PlayMusic(std::shared_ptr<AudioClip> track) override;
    void StopMusic() override;
    void PauseMusic() override;
    void UnpauseMusic() override;
    /// std::invalid_argument "Ui clip with name <clip> in path Sound/Fx does not exist" when there is no
    /// such clip; nothing is kept for it, so a later call tries again.
    void PlayFx(const std::string& clip) override;
    /// As PlayFx, in "Sound/Ui".
    void PlayUi(const std::string& clip) override;
    void SetMusicVolume(float val) override;
    void SetFxAndUiVolume(float val) override;

    bool MusicEnabled() override;
    void SetMusicEnabled(bool value) override;
    bool SoundFxEnabled() override;
    void SetSoundFxEnabled(bool value) override;

    /// Number of clips loaded so far, each under its full path.
    std::size_t CachedClipCount() const { return _fullPathToClipMap.size(); }

private:
    std::shared_ptr<AudioClip> GetAudioClipByPathAndName(const std::string& path, const std::string& name);
    void PlayOnce(const std::string& path, const std::string& name);
    bool ReadSwitch(std::optional<bool>& cached, PlayerPrefsKeys key);
    void WriteSwitch(std::optional<bool>& cached, PlayerPrefsKeys key, bool value);

    std::shared_ptr<IPlayerPrefsManager> _playerPrefsManager;
    std::shared_ptr<IKvAudioSources> _kvAudioSources;
    CompositeDisposable _disposables;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _fullPathToClipMap;
    std::optional<bool> _musicEnabled;
    std::optional<bool> _soundFxEnabled;
};

}  // namespace sixages::game
