// Voices are mixer channels. A voice id is a serial times the channel count plus its channel, and each
// channel remembers the id it was last given, so an id kept after its sound ended cannot steer a
// later sound that reuses the channel. A paused start picks the channel itself and plays it at volume zero
// until it is paused, so not even one mixed buffer of it is heard.
#include "engine/audio/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace sixages {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

[[noreturn]] void FailOpen(const char* step, const std::string& reason) {
    throw std::runtime_error(std::string("cannot open audio output: ") + step + ": " + reason);
}

void OpenMixer(bool dummyDriver) {
    // The driver is chosen when the audio subsystem starts; the hint is not left behind for anything later.
    if (dummyDriver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (dummyDriver)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (initialised != 0)
        FailOpen("SDL audio", SDL_GetError());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kChunkBytes) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        FailOpen("mixer", reason);
    }
    Mix_AllocateChannels(SdlMixerAudioDevice::kVoices);
}

}  // namespace

struct SdlMixerAudioDevice::State {
    std::map<ClipId, ChunkPtr> clips;
    ClipId nextClip = 1;
    VoiceId nextSerial = 1;
    std::array<VoiceId, kVoices> owners{};
};

SdlMixerAudioDevice::SdlMixerAudioDevice(bool dummyDriver) : state_(std::make_unique<State>()) {
    OpenMixer(dummyDriver);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    state_->clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId SdlMixerAudioDevice::LoadClip(const std::filesystem::path& file) {
    ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) {
        throw std::runtime_error("cannot decode sound file " + file.string() + ": " + Mix_GetError());
    }
    const ClipId id = state_->nextClip++;
    state_->clips.emplace(id, std::move(chunk));
    return id;
}

void SdlMixerAudioDevice::FreeClip(ClipId clip) {
    // Freeing a chunk halts the channels that play it.
    state_->clips.erase(clip);
}

VoiceId SdlMixerAudioDevice::Play(ClipId clip, float volume, bool loop, bool paused) {
    const auto found = state_->clips.find(clip);
    if (found == state_->clips.end())
        throw std::out_of_range("no sound clip " + std::to_string(clip) + " on this device");
    int channel = 0;
    while (channel < kVoices && Mix_Playing(channel) != 0) ++channel;
    if (channel == kVoices)
        return kNoVoice;

    Mix_Volume(channel, paused ? 0 : MixerVolume(volume));
    if (Mix_PlayChannel(channel, found->second.get(), loop ? -1 : 0) < 0)
        return kNoVoice;
    if (paused) {
        Mix_Pause(channel);
        Mix_Volume(channel, MixerVolume(volume));
    }
    const VoiceId voice = state_->nextSerial++ * kVoices + static_cast<VoiceId>(channel);
    state_->owners[channel] = voice;
    return voice;
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == kNoVoice)
        return -1;
    const int channel = static_cast<int>(voice % kVoices);
    return state_->owners[channel] == voice ? channel : -1;
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    state_->owners[channel] = kNoVoice;
}

void SdlMixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerAudioDevice::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace sixages
