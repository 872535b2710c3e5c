#pragma once
/// Audio: the process-wide sound device that clips are loaded onto and sources play through.

#include <memory>

namespace sixages {

class IAudioDevice;

/// Until Init or Use is called the device is a NullAudioDevice. Main thread only.
class Audio {
public:
    /// Opens SDL_mixer, on SDL's silent dummy driver when `headless`. When no output can be opened it logs
    /// one error and uses a NullAudioDevice instead: sound never keeps the game from starting.
    static void Init(bool headless);
    /// Makes `device` (not null) the one new clips load onto, and forgets the clips loaded so far.
    static void Use(std::shared_ptr<IAudioDevice> device);
    /// Goes back to a NullAudioDevice; the previous device closes once no clip holds it.
    static void Shutdown();
    /// The current device.
    static const std::shared_ptr<IAudioDevice>& Device();
};

}  // namespace sixages
