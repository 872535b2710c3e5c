// A failed audio open is not fatal: machines without sound hardware, containers and CI still run the game,
// silently, with one line in the log saying why.
#include "engine/audio/Audio.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/core/Log.h"

namespace sixages {
namespace {

std::shared_ptr<IAudioDevice>& Current() {
    static std::shared_ptr<IAudioDevice> device = std::make_shared<NullAudioDevice>();
    return device;
}

}  // namespace

void Audio::Init(bool headless) {
    // The old device closes first: the mixer is opened by one device at a time.
    Shutdown();
    try {
        Use(std::make_shared<SdlMixerAudioDevice>(headless));
    } catch (const std::runtime_error& error) {
        Log::Error(std::string(error.what()) + "; the game runs without sound");
    }
}

void Audio::Use(std::shared_ptr<IAudioDevice> device) {
    if (!device)
        throw std::invalid_argument("Audio::Use needs a device");
    AudioClips::Clear();
    Current() = std::move(device);
}

void Audio::Shutdown() {
    Use(std::make_shared<NullAudioDevice>());
}

const std::shared_ptr<IAudioDevice>& Audio::Device() {
    return Current();
}

}  // namespace sixages
