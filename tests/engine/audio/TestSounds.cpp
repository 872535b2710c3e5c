/*
 * Generates sine tones and writes them as minimal WAV files, so the audio tests need no sound
 * files of their own. WriteToneWav computes the samples first, since the header needs their size,
 * and AddTone places the result where AudioClips looks for it.
 */
#include "TestSounds.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

namespace sixages {
namespace {

constexpr std::uint32_t kRate = 22050;

// T is named at each call because it sets the field's width: Put<std::uint16_t>(out, 1) writes two
// bytes, where a deduced int would write four.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);  // WAV is little-endian, as is x86
}

}  // namespace

void WriteToneWav(const std::filesystem::path& file, float seconds, float hertz) {
    // Fractions of a sample are cut off; 0.5 seconds gives 11025 samples, or 22050 data bytes.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kRate;
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(phase));
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    Put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);  // PCM
    Put<std::uint16_t>(out, 1);  // mono
    Put<std::uint32_t>(out, kRate);
    Put<std::uint32_t>(out, kRate * 2);
    Put<std::uint16_t>(out, 2);
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

std::filesystem::path TempAssets::AddTone(const std::string& resourcePath, float seconds,
                                          const char* extension) {
    // The extension changes only the name; a file added as .ogg still holds WAV data.
    const auto file = Root() / "sound" / (resourcePath + extension);
    WriteToneWav(file, seconds);
    return file;
}

}  // namespace sixages
