#pragma once
/// AudioClip: one sound, decoded into the memory of the device that plays it, or streamed from its file.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/IAudioDevice.h"

namespace sixages {

/// Loaded on construction and released with the last reference; it keeps its device open meanwhile.
/// Usually had through AudioClips::Load.
class AudioClip {
public:
    /// Decodes `file` on `device`, or opens it to be decoded as it plays when `streamed`
    /// (std::runtime_error naming the file when it cannot); `name` is the resource path it is known by.
    AudioClip(std::string name, const std::filesystem::path& file, std::shared_ptr<IAudioDevice> device,
              bool streamed = false);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The resource path ("Sound/Fx/collect").
    const std::string& Name() const { return name_; }
    /// The device holding the samples; voices of this clip play there.
    IAudioDevice& Device() const { return *device_; }
    /// The samples' handle on that device.
    ClipId Id() const { return id_; }
    /// Whether it is decoded as it plays (IAudioDevice::LoadStream).
    bool Streamed() const { return streamed_; }

private:
    std::string name_;
    std::shared_ptr<IAudioDevice> device_;
    bool streamed_;
    ClipId id_;
};

}  // namespace sixages
