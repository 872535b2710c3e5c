#pragma once
/// AutoPlayReport: what an autoplay run did and what its frames cost, written as JSON when the run ends.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FrameProfile.h"

namespace sixages {
class FrameLoop;
}  // namespace sixages

namespace sixages::game {

class IPlayedProgram;

/// One of the costliest frames of a run: its number, its main-thread CPU time and what ran in it.
struct WorstFrame {
    /// Frame number (Time::FrameCount after it ran).
    std::int64_t frame = 0;
    /// [Units: ms]
    double cpuMs = 0.0;
    /// Its time by the clock, waits for worker threads included. [Units: ms]
    double wallMs = 0.0;
    /// The named spans that ran in it, longest first.
    std::vector<ProfileSpan> ran;
};

/// Main-thread CPU figures of one kind of frame (during play, or behind the covered screen).
struct CpuFigures {
    std::int64_t frames = 0;
    /// Nearest-rank percentiles and the maximum. [Units: ms]
    double p50 = 0.0;
    double p99 = 0.0;
    double max = 0.0;
    /// The costliest frames, costliest first; at most AutoPlayReport::kWorstFrames.
    std::vector<WorstFrame> worst;
};

/// Filled while the run goes on: the counts by the game's signals, the frame times by the program's loop.
struct AutoPlayReport {
    /// Frames run. [Limit: >= 0]
    std::int64_t frames = 0;
    /// Simulated time of those frames. [Units: s]
    double gameSeconds = 0.0;
    /// Levels whose quest was met and whose finish pop-up led on.
    int levelsCompleted = 0;
    /// Resources collected (SignalCollectResource amounts).
    int resourcesCollected = 0;
    /// Enemies knocked out (SignalKilledEnemies counts).
    int enemiesKnockedOut = 0;
    /// Frames each completed level took, counted from the run's start or the previous completion.
    std::vector<std::int64_t> framesPerLevel;
    /// Time each frame of the simulation took on the machine, in run order. [Units: ms]
    std::vector<double> frameMilliseconds;

    /// How many of the costliest frames of each kind the report keeps with what ran in them.
    static constexpr std::size_t kWorstFrames = 5;

    /// Adds a frame of `gameDt` simulated seconds that took `wallMs` milliseconds, with its main-thread
    /// CPU record; `covered`: the picture was hidden behind the opaque black screen or the loading screen.
    void AddFrame(double gameDt, double wallMs, FrameRecord cpu, bool covered);
    /// The main-thread CPU figures of the frames of play (`covered` false) or behind the covered screen.
    CpuFigures MainThreadCpu(bool covered) const;
    /// Closes the level that just completed at the current frame.
    void CompleteLevel();
    /// The summary as a JSON object: "frames", "gameSeconds", "levelsCompleted", "resourcesCollected",
    /// "enemiesKnockedOut", "framesPerLevel", "frameTimeMs" {"p50", "p99", "max"}, "mainThreadCpuMs"
    /// {"play", "covered"}: each {"frames", "p50", "p99", "max", "worst": [{"frame", "ms", "wallMs", "ran":
    /// [{"name", "ms"}]}]}, and "peakRssKiB".
    std::string ToJson(std::int64_t peakRssKiB) const;
    /// Writes ToJson to `path` (replacing it whole); std::runtime_error naming the path when it cannot.
    void Write(const std::string& path, std::int64_t peakRssKiB) const;

private:
    struct CpuFrames {
        std::vector<double> ms;
        std::vector<WorstFrame> worst;
    };
    std::int64_t levelStartFrame_ = 0;
    CpuFrames play_;
    CpuFrames covered_;
};

/// Runs one frame of `dt` seconds on `loop` with FrameProfile collecting and adds it to `report`; the frame
/// counts as covered when `program`'s screen was covered both when it began and when it ended, and so does
/// the run's first frame, before which nothing has been shown. [Units: s]
void RunReportedFrame(FrameLoop& loop, float dt, const IPlayedProgram& program, AutoPlayReport& report);

}  // namespace sixages::game
