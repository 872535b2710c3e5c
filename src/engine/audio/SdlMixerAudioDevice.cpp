// Voices are mixer channels, and one more slot for the mixer's single music stream. A voice id is a serial
// times the slot count plus its slot, and each slot remembers the id it was last given, so an id kept
// after its sound ended cannot steer a later sound that reuses the slot. A paused start picks the channel
// itself and plays it at volume zero until it is paused, so not even one mixed buffer of it is heard.
// Streamed clips are SDL_mixer music: opening one reads its header, and the samples are decoded by the
// mixer on SDL's audio thread as it needs them, so a long track costs the caller nothing to start.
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
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// Voice slots: the mixer channels, then the music stream.
constexpr int kStreamSlot = SdlMixerAudioDevice::kVoices;
constexpr VoiceId kSlots = SdlMixerAudioDevice::kVoices + 1;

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
    std::map<ClipId, MusicPtr> streams;
    ClipId nextClip = 1;
    VoiceId nextSerial = 1;
    std::array<VoiceId, kSlots> owners{};
    ClipId streaming = 0;  // the streamed clip the music stream was last started with

    VoiceId Own(int slot) {
        const VoiceId voice = nextSerial++ * kSlots + static_cast<VoiceId>(slot);
        owners[slot] = voice;
        return voice;
    }
};

SdlMixerAudioDevice::SdlMixerAudioDevice(bool dummyDriver) : state_(std::make_unique<State>()) {
    OpenMixer(dummyDriver);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    state_->clips.clear();
    state_->streams.clear();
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

ClipId SdlMixerAudioDevice::LoadStream(const std::filesystem::path& file) {
    MusicPtr music(Mix_LoadMUS(file.c_str()));
    if (!music) {
        throw std::runtime_error("cannot open sound file " + file.string() + ": " + Mix_GetError());
    }
    const ClipId id = state_->nextClip++;
    state_->streams.emplace(id, std::move(music));
    return id;
}

void SdlMixerAudioDevice::FreeClip(ClipId clip) {
    // Freeing a chunk halts the channels that play it; freeing music halts the stream if it plays it.
    state_->clips.erase(clip);
    if (state_->streams.erase(clip) > 0 && state_->streaming == clip) {
        state_->owners[kStreamSlot] = kNoVoice;
        state_->streaming = 0;
    }
}

VoiceId SdlMixerAudioDevice::PlayStream(ClipId clip, float volume, bool loop, bool paused) {
    Mix_Music* music = state_->streams.at(clip).get();
    Mix_HaltMusic();
    Mix_VolumeMusic(paused ? 0 : MixerVolume(volume));
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        state_->owners[kStreamSlot] = kNoVoice;
        return kNoVoice;
    }
    if (paused) {
        Mix_PauseMusic();
        Mix_VolumeMusic(MixerVolume(volume));
    }
    state_->streaming = clip;
    return state_->Own(kStreamSlot);
}

VoiceId SdlMixerAudioDevice::Play(ClipId clip, float volume, bool loop, bool paused) {
    if (state_->streams.contains(clip))
        return PlayStream(clip, volume, loop, paused);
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
    return state_->Own(channel);
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == kNoVoice)
        return -1;
    const int channel = static_cast<int>(voice % kSlots);
    return state_->owners[channel] == voice ? channel : -1;
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    if (channel == kStreamSlot) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(channel);
    }
    state_->owners[channel] = kNoVoice;
}

void SdlMixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel == kStreamSlot) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void SdlMixerAudioDevice::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    if (channel == kStreamSlot) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    if (channel == kStreamSlot)
        return Mix_PlayingMusic() != 0;
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace sixages
