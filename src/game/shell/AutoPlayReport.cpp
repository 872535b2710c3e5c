// Percentiles are nearest-rank over the sorted frame times: p99 of 100 frames is the 99th slowest, so a
// single hitch shows in "max" rather than being averaged away.
#include "game/shell/AutoPlayReport.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/Files.h"

namespace sixages::game {
namespace {

// Takes the times by value, so sorting leaves the report's own list in run order. An empty list
// returns early, since the clamp below needs an upper bound of at least 1.
double Percentile(std::vector<double> sorted, double fraction) {
    if (sorted.empty()) {
        return 0.0;
    }
    std::sort(sorted.begin(), sorted.end());
    // Ten times at fraction 0.99 give 9.9, rounded up to rank 10 and read at index 9. The lower
    // bound of 1 keeps a fraction of 0 from indexing before the first element.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void AutoPlayReport::AddFrame(double gameDt, double wallMs) {
    ++frames;
    gameSeconds += gameDt;
    frameMilliseconds.push_back(wallMs);
}

void AutoPlayReport::CompleteLevel() {
    ++levelsCompleted;
    // Completions at frames 900 and 1500 store 900 and 600.
    framesPerLevel.push_back(frames - levelStartFrame_);
    levelStartFrame_ = frames;
}

std::string AutoPlayReport::ToJson(std::int64_t peakRssKiB) const {
    // The ordered variant keeps keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json out;
    out["frames"] = frames;
    out["gameSeconds"] = gameSeconds;
    out["levelsCompleted"] = levelsCompleted;
    out["resourcesCollected"] = resourcesCollected;
    out["enemiesKnockedOut"] = enemiesKnockedOut;
    out["framesPerLevel"] = framesPerLevel;
    out["frameTimeMs"] = {{"p50", Percentile(frameMilliseconds, 0.50)},
                          {"p99", Percentile(frameMilliseconds, 0.99)},
                          {"max", Percentile(frameMilliseconds, 1.0)}};
    out["peakRssKiB"] = peakRssKiB;
    return out.dump(2) + "\n";
}

void AutoPlayReport::Write(const std::string& path, std::int64_t peakRssKiB) const {
    WriteTextFileAtomic(path, ToJson(peakRssKiB));
}

}  // namespace sixages::game
