#pragma once
/// CommandLine: the program's flags, parsed into AppOptions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sixages {

/// What the command line asked for.
struct AppOptions {
    /// No window, null renderer, dummy audio, fixed frame time.
    bool headless = false;
    /// Stop after this many frames; run until quit when absent. [Limit: >= 0]
    std::optional<std::int64_t> frames;
    /// Seed of the global Random.
    std::uint32_t seed = 0x5EED;
    /// Fixed frame time; headless runs default to 1/60 s. [Units: s] [Limit: > 0]
    std::optional<float> dt;
    /// Root of the persistent data; the XDG default when empty.
    std::string dataDir;
    /// Print the usage and stop.
    bool help = false;
    /// Print the version and stop.
    bool version = false;
};

/// Parses argv[1..]. Throws std::invalid_argument naming the flag for an unknown flag, a missing value
/// or a value that is not a number in range.
AppOptions ParseCommandLine(const std::vector<std::string>& args);

/// The text --help prints.
std::string UsageText();

}  // namespace sixages
