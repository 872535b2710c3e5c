// Nothing is decoded here: a clip file that exists is enough, so headless runs do not pay for decoding.
#include "engine/audio/NullAudioDevice.h"

namespace sixages {

ClipId NullAudioDevice::LoadClip(const std::filesystem::path&) {
    return nextClip_++;
}

}  // namespace sixages
