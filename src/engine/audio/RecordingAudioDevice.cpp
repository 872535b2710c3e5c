// One-shots finish at once so that sources, which drop finished voices, keep no growing list of them over
// a long headless run.
#include "engine/audio/RecordingAudioDevice.h"

#include <stdexcept>

#include "engine/audio/AudioClips.h"

namespace sixages {

ClipId RecordingAudioDevice::LoadClip(const std::filesystem::path& file) {
    // Compares the paths as text: assets/sound/Sound/Fx/collect.wav below assets/sound gives
    // Sound/Fx/collect. The result is empty when one path is absolute and the other relative, and
    // then the whole file path serves as the name.
    std::filesystem::path name = file.lexically_relative(AudioClips::SoundFolder());
    if (name.empty())
        name = file;
    // Ids run from 1 and stay unique only because FreeClip removes no entry.
    const auto id = static_cast<ClipId>(_clips.size() + 1);
    _clips.emplace(id, name.replace_extension().generic_string());
    return id;
}

VoiceId RecordingAudioDevice::Play(ClipId clip, float volume, bool loop, bool paused) {
    const auto found = _clips.find(clip);
    if (found == _clips.end())
        throw std::out_of_range("no sound clip " + std::to_string(clip) + " on this device");
    _log.push_back(Played{found->second, loop, paused, volume});
    const VoiceId voice = _nextVoice++;
    // A one-shot gets an id but no entry here, so IsPlaying is false for it at once and SetPaused
    // passes it by.
    if (loop)
        _looping.emplace(voice, Loop{found->second, paused});
    return voice;
}

void RecordingAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (const auto found = _looping.find(voice); found != _looping.end())
        found->second.paused = paused;
}

bool RecordingAudioDevice::IsPaused(VoiceId voice) const {
    const auto found = _looping.find(voice);
    return found != _looping.end() && found->second.paused;
}

std::vector<std::string> RecordingAudioDevice::Sounding() const {
    std::vector<std::string> clips;
    // Voice ids only grow and the map is sorted by them, which gives oldest first; a clip looping
    // twice is listed twice.
    for (const auto& [voice, loop] : _looping) clips.push_back(loop.clip);
    return clips;
}

}  // namespace sixages
