// Percentiles are nearest-rank over the sorted frame times: p99 of 100 frames is the 99th slowest, so a
// single hitch shows in "max" rather than being averaged away. The main thread's CPU time comes from the
// thread's CPU clock, so it says what the game's own work costs whatever else the machine runs; the wall
// times beside it say what the run felt like on this machine at that moment. Only the costliest frames
// keep their spans, so a long run holds one number per frame.
#include "game/shell/AutoPlayReport.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/json/Files.h"
#include "game/shell/PlayedProgram.h"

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

// Keeps `frame` among the kWorstFrames costliest of `worst`, costliest first.
void KeepIfWorst(std::vector<WorstFrame>& worst, WorstFrame frame) {
    if (worst.size() == AutoPlayReport::kWorstFrames && worst.back().cpuMs >= frame.cpuMs) {
        return;
    }
    const auto at = std::upper_bound(worst.begin(), worst.end(), frame.cpuMs,
                                     [](double ms, const WorstFrame& w) { return ms > w.cpuMs; });
    worst.insert(at, std::move(frame));
    if (worst.size() > AutoPlayReport::kWorstFrames) {
        worst.pop_back();
    }
}

nlohmann::ordered_json ToJson(const CpuFigures& figures) {
    nlohmann::ordered_json worst = nlohmann::ordered_json::array();
    for (const WorstFrame& frame : figures.worst) {
        nlohmann::ordered_json ran = nlohmann::ordered_json::array();
        for (const ProfileSpan& span : frame.ran) {
            ran.push_back({{"name", span.name}, {"ms", span.ms}});
        }
        worst.push_back(
            {{"frame", frame.frame}, {"ms", frame.cpuMs}, {"wallMs", frame.wallMs}, {"ran", std::move(ran)}});
    }
    return {{"frames", figures.frames},
            {"p50", figures.p50},
            {"p99", figures.p99},
            {"max", figures.max},
            {"worst", std::move(worst)}};
}

}  // namespace

void AutoPlayReport::AddFrame(double gameDt, double wallMs, FrameRecord cpu, bool covered) {
    ++frames;
    gameSeconds += gameDt;
    frameMilliseconds.push_back(wallMs);
    CpuFrames& kind = covered ? covered_ : play_;
    kind.ms.push_back(cpu.cpuMs);
    KeepIfWorst(kind.worst, {frames, cpu.cpuMs, wallMs, std::move(cpu.spans)});
}

CpuFigures AutoPlayReport::MainThreadCpu(bool covered) const {
    const CpuFrames& kind = covered ? covered_ : play_;
    return {static_cast<std::int64_t>(kind.ms.size()), Percentile(kind.ms, 0.50), Percentile(kind.ms, 0.99),
            Percentile(kind.ms, 1.0), kind.worst};
}

void AutoPlayReport::CompleteLevel() {
    ++levelsCompleted;
    // Completions at frames 900 and 1500 store 900 and 600.
    framesPerLevel.push_back(frames - levelStartFrame_);
    levelStartFrame_ = frames;
}

std::string AutoPlayReport::ToJson(std::int64_t peakRssKiB) const {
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
    out["mainThreadCpuMs"] = {{"play", game::ToJson(MainThreadCpu(false))},
                              {"covered", game::ToJson(MainThreadCpu(true))}};
    out["peakRssKiB"] = peakRssKiB;
    return out.dump(2) + "\n";
}

void RunReportedFrame(FrameLoop& loop, float dt, const IPlayedProgram& program, AutoPlayReport& report) {
    if (!FrameProfile::Enabled()) {
        FrameProfile::SetEnabled(true);
    }
    const bool firstFrame = report.frames == 0;
    const bool coveredBefore = program.IsScreenCovered();
    const auto start = std::chrono::steady_clock::now();
    FrameProfile::BeginFrame();
    loop.RunFrame(dt);
    FrameRecord cpu = FrameProfile::EndFrame();
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    report.AddFrame(dt, wallMs, std::move(cpu), firstFrame || (coveredBefore && program.IsScreenCovered()));
}

void AutoPlayReport::Write(const std::string& path, std::int64_t peakRssKiB) const {
    WriteTextFileAtomic(path, ToJson(peakRssKiB));
}

}  // namespace sixages::game
