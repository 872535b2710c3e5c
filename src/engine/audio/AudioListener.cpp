// The list of sources is never freed: sources may outlive static destruction order (a scene kept by a
// static), and each one takes itself off the list when it goes.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSource.h"

namespace sixages {
namespace {

bool listenerPaused = false;

}  // namespace

void AudioListener::SetPause(bool paused) {
    listenerPaused = paused;
    for (AudioSource* source : Sources()) source->ApplyPause();
}

bool AudioListener::Pause() {
    return listenerPaused;
}

std::vector<AudioSource*>& AudioListener::Sources() {
    static auto* const sources = new std::vector<AudioSource*>();
    return *sources;
}

}  // namespace sixages
