// A switch is saved as soon as it is written: the preference store writes its file only on Save, and a
// choice made in the options should not depend on the program ending cleanly.
// Clips are found through the engine's clip store; the map here keeps them for the whole run, so a
// sound asked for again loads nothing.
#include "game/support/audio/KvAudio.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "game/persistence/IPlayerPrefsManager.h"
#include "game/support/audio/KvAudioSources.h"

namespace sixages::game {

KvAudio::KvAudio(std::shared_ptr<IPlayerPrefsManager> playerPrefsManager,
                 std::shared_ptr<IKvAudioSources> kvAudioSources)
    : _playerPrefsManager(std::move(playerPrefsManager)), _kvAudioSources(std::move(kvAudioSources)) {}

// Must run before the first PauseMusic, or that pause would hold clicks and effects as well.
void KvAudio::Initialize() {
    _kvAudioSources->UiAndFxAudioSource().SetIgnoreListenerPause(true);
}

// With music off the track is dropped, not remembered: switching music on later stays silent until
// the next PlayMusic. Passing the track that already plays restarts it.
void KvAudio::PlayMusic(std::shared_ptr<AudioClip> track) {
    if (!MusicEnabled())
        return;
    AudioSource& music = _kvAudioSources->MusicAudioSource();
    music.SetClip(std::move(track));
    music.Play();
}

void KvAudio::StopMusic() {
    _kvAudioSources->MusicAudioSource().Stop();
}

// Pauses the listener, not the music source, so other sources are held too. Calls are not counted:
// one UnpauseMusic ends any number of pauses.
void KvAudio::PauseMusic() {
    AudioListener::SetPause(true);
}

void KvAudio::UnpauseMusic() {
    AudioListener::SetPause(false);
}

void KvAudio::PlayFx(const std::string& clip) {
    PlayOnce(kFxFolder, clip);
}

void KvAudio::PlayUi(const std::string& clip) {
    PlayOnce(kUiFolder, clip);
}

// The switch is tested before the lookup, so with sound off a missing clip throws nothing and no
// clip is loaded.
void KvAudio::PlayOnce(const std::string& path, const std::string& name) {
    if (!SoundFxEnabled())
        return;
    _kvAudioSources->UiAndFxAudioSource().PlayOneShot(GetAudioClipByPathAndName(path, name));
}

void KvAudio::SetMusicVolume(float val) {
    _kvAudioSources->MusicAudioSource().SetVolume(val);
}

void KvAudio::SetFxAndUiVolume(float val) {
    _kvAudioSources->UiAndFxAudioSource().SetVolume(val);
}

bool KvAudio::MusicEnabled() {
    return ReadSwitch(_musicEnabled, PlayerPrefsKeys::MusicOn);
}

void KvAudio::SetMusicEnabled(bool value) {
    WriteSwitch(_musicEnabled, PlayerPrefsKeys::MusicOn, value);
}

bool KvAudio::SoundFxEnabled() {
    return ReadSwitch(_soundFxEnabled, PlayerPrefsKeys::SoundFxOn);
}

void KvAudio::SetSoundFxEnabled(bool value) {
    WriteSwitch(_soundFxEnabled, PlayerPrefsKeys::SoundFxOn, value);
}

// An empty `cached` means not read yet, which differs from a stored false. After the first read
// the preferences are not asked again, so a value written there by other code goes unnoticed.
bool KvAudio::ReadSwitch(std::optional<bool>& cached, PlayerPrefsKeys key) {
    if (!cached)
        cached = _playerPrefsManager->GetValue<bool>(Value(key), true);
    return *cached;
}

// The cache is set last: if storing or saving throws, ReadSwitch keeps answering as before.
void KvAudio::WriteSwitch(std::optional<bool>& cached, PlayerPrefsKeys key, bool value) {
    _playerPrefsManager->SetValue(Value(key), value);
    _playerPrefsManager->Save();
    cached = value;
}

// The key is the full path, so "click" in "Sound/Ui" and in "Sound/Fx" are separate entries.
std::shared_ptr<AudioClip> KvAudio::GetAudioClipByPathAndName(const std::string& path,
                                                              const std::string& name) {
    const std::string full = path + "/" + name;
    if (const auto found = _fullPathToClipMap.find(full); found != _fullPathToClipMap.end())
        return found->second;
    // An empty name would make a bare folder path such as "Sound/Fx/", so it is refused before the
    // clip store is asked.
    if (name.empty() || !AudioClips::Exists(full))
        throw std::invalid_argument("Ui clip with name " + name + " in path " + path + " does not exist");
    auto clip = AudioClips::Load(full);
    _fullPathToClipMap.emplace(full, clip);
    return clip;
}

}  // namespace sixages::game
