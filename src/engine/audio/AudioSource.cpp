// A source keeps the voices it started, each with its clip so the samples (and their device) outlive the
// sound. Finished voices are dropped whenever a new one starts, so the list stays as long as what sounds.
// Every source is known to the listener, which reapplies the pause to all of them when it changes.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"

namespace sixages {

AudioSource::AudioSource() {
    AudioListener::Sources().push_back(this);
}

AudioSource::~AudioSource() {
    Stop();
    std::erase(AudioListener::Sources(), this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != clip_)
        StopWhere([](const Voice& voice) { return !voice.oneShot; });
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const Voice& voice : voices_) voice.clip->Device().SetVolume(voice.id, volume_);
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    ApplyPause();
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled())
        return;
    StopWhere([](const Voice& voice) { return !voice.oneShot || Finished(voice); });
    PlayVoice(clip_, loop_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (!clip)
        throw std::invalid_argument("AudioSource::PlayOneShot needs a clip");
    if (!IsActiveAndEnabled())
        return;
    StopWhere(&Finished);
    PlayVoice(std::move(clip), false, true);
}

void AudioSource::Stop() {
    StopWhere([](const Voice&) { return true; });
}

bool AudioSource::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& voice) { return !Finished(voice); });
}

void AudioSource::PlayVoice(std::shared_ptr<AudioClip> clip, bool loop, bool oneShot) {
    const VoiceId id = clip->Device().Play(clip->Id(), volume_, loop, HeldByListener());
    if (id != kNoVoice)
        voices_.push_back(Voice{std::move(clip), id, oneShot});
}

void AudioSource::StopWhere(bool (*match)(const Voice&)) {
    std::erase_if(voices_, [match](const Voice& voice) {
        if (!match(voice))
            return false;
        voice.clip->Device().Stop(voice.id);
        return true;
    });
}

void AudioSource::ApplyPause() {
    const bool held = HeldByListener();
    for (const Voice& voice : voices_) voice.clip->Device().SetPaused(voice.id, held);
}

bool AudioSource::Finished(const Voice& voice) {
    return !voice.clip->Device().IsPlaying(voice.id);
}

bool AudioSource::HeldByListener() const {
    return AudioListener::Pause() && !ignoreListenerPause_;
}

}  // namespace sixages
