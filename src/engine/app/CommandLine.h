#pragma once
/// CommandLine: the program's flags, parsed into AppOptions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace sixages {

/// The scene a run starts in when --scene names none: the splash, which leads to the menu.
inline constexpr const char* kDefaultScene = "SplashScene";

/// A PNG of one frame that the run is to save.
struct ScreenshotRequest {
    /// Where the PNG goes.
    std::string path;
    /// The frame to save, counted from 1 as Time::FrameCount counts them. [Limit: >= 1]
    std::int64_t frame = 1;

    /// Same path and frame.
    bool operator==(const ScreenshotRequest&) const = default;
};

/// Bounds of each side --window accepts. [Units: window points]
inline constexpr int kMinWindowSide = 160;
inline constexpr int kMaxWindowSide = 8192;

/// What the command line asked for.
struct AppOptions {
    /// No window, null renderer, dummy audio, fixed frame time.
    bool headless = false;
    /// Stop after this many frames; run until quit when absent (a replay stops where its recording ends).
    /// [Limit: >= 0]
    std::optional<std::int64_t> frames;
    /// Seed of the global Random.
    std::uint32_t seed = Random::DefaultSeed;
    /// Fixed frame time; headless runs default to 1/60 s. [Units: s] [Limit: > 0, <=
    /// FrameLoop::kMaxFrameTime]
    std::optional<float> dt;
    /// Root of the persistent data; the XDG default when not given (an empty --data-dir is refused).
    std::string dataDir;
    /// File to record the session's input to; none when empty.
    std::string recordPath;
    /// Recording to replay, which also gives the seed and the frame times; none when empty.
    std::string replayPath;
    /// Frames to save as PNGs, in the order given.
    std::vector<ScreenshotRequest> screenshots;
    /// Scene to start in: "SplashScene" for the program's splash and menu, "Demo" for the renderer's demo,
    /// "Game" straight into play, else a scene of assets/scenes; the splash and menu too when empty.
    std::string scene = kDefaultScene;
    /// The game plays itself through the same input a person gives it.
    bool autoplay = false;
    /// Where an autoplay run writes its JSON summary when it ends; none when empty. [Limit: needs autoplay]
    std::string reportPath;
    /// Size the window opens at (and the size a headless run lays its UI out for). [Units: window points]
    /// [Limit: kMinWindowSide..kMaxWindowSide each]
    int windowWidth = 540;
    int windowHeight = 960;
    /// Open the window full screen on the desktop's display mode instead.
    bool fullscreen = false;
    /// Start with the debug view (navigation mesh and collider outlines) shown.
    bool debugDraw = false;
    /// Print the usage and stop.
    bool help = false;
    /// Print the version and stop.
    bool version = false;
};

/// Parses argv[1..]. Throws std::invalid_argument naming the flag for an unknown flag, a missing value,
/// a value that is not a number in range or flags that cannot go together.
AppOptions ParseCommandLine(const std::vector<std::string>& args);

/// The text --help prints.
std::string UsageText();

}  // namespace sixages
