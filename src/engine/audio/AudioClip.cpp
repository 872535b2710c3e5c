/*
 * Loads a sound onto a device and frees its handle there on destruction.
 */
#include "engine/audio/AudioClip.h"

namespace sixages {

// device_ is declared before id_, so it is already set when id_'s initialiser loads through it.
AudioClip::AudioClip(std::string name, const std::filesystem::path& file,
                     std::shared_ptr<IAudioDevice> device, bool streamed)
    : name_(std::move(name)),
      device_(std::move(device)),
      streamed_(streamed),
      id_(streamed ? device_->LoadStream(file) : device_->LoadClip(file)) {}

AudioClip::~AudioClip() {
    device_->FreeClip(id_);
}

}  // namespace sixages
