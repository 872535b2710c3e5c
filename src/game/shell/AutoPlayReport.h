#pragma once
/// AutoPlayReport: what an autoplay run did and what its frames cost, written as JSON when the run ends.

#include <cstdint>
#include <string>
#include <vector>

namespace sixages::game {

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

    /// Adds a frame of `gameDt` simulated seconds that took `wallMs` milliseconds.
    void AddFrame(double gameDt, double wallMs);
    /// Closes the level that just completed at the current frame.
    void CompleteLevel();
    /// The summary as a JSON object: "frames", "gameSeconds", "levelsCompleted", "resourcesCollected",
    /// "enemiesKnockedOut", "framesPerLevel", "frameTimeMs" {"p50", "p99", "max"} and "peakRssKiB".
    std::string ToJson(std::int64_t peakRssKiB) const;
    /// Writes ToJson to `path` (replacing it whole); std::runtime_error naming the path when it cannot.
    void Write(const std::string& path, std::int64_t peakRssKiB) const;

private:
    std::int64_t levelStartFrame_ = 0;
};

}  // namespace sixages::game
