#pragma once
// Sound files made on the spot for the audio tests, and a temporary assets folder to hold them.
#include <filesystem>
#include <string>

#include "../json/TempDirectory.h"

namespace sixages {

// Writes a mono 16-bit PCM WAV of a sine tone. [seconds > 0]
void WriteToneWav(const std::filesystem::path& file, float seconds, float hertz = 440.0f);

// A fresh folder under the system's temp directory, removed with the object.
class TempAssets {
public:
    const std::filesystem::path& Root() const { return dir_.Path(); }
    // Writes a tone at <root>/sound/<resourcePath><extension> and returns the file.
    std::filesystem::path AddTone(const std::string& resourcePath, float seconds,
                                  const char* extension = ".wav");

private:
    TempDirectory dir_;
};

}  // namespace sixages
