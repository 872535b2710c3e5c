// The run report's main-thread figures: frames split by whether the screen was covered, nearest-rank
// percentiles, and only the costliest frames kept with what ran in them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/shell/AutoPlayReport.h"

namespace sixages::game {
namespace {

// Feeds AutoPlayReport a handful of frames with known costs and reads them back as figures and as
// JSON. Each record built here puts the whole cost on one named piece of work, so the name can be
// followed from AddFrame to the worst list. The last argument of AddFrame picks the kind, play or
// covered, and MainThreadCpu takes the same flag to choose which kind it sums up.
FrameRecord Frame(double ms, const char* ran = "work") {
    return {ms, {{ran, ms}}};
}

TEST(AutoPlayReport, KeepsTheFiveCostliestFramesOfEachKindWithWhatRanInThem) {
    AutoPlayReport report;
    const double play[] = {1.0, 7.0, 2.0, 9.0, 3.0, 8.0, 0.5, 6.0};
    for (const double ms : play) report.AddFrame(1.0 / 60.0, ms, Frame(ms), false);
    report.AddFrame(1.0 / 60.0, 12.0, Frame(12.0, "context start"), true);

    const CpuFigures figures = report.MainThreadCpu(false);
    EXPECT_EQ(figures.frames, 8);
    EXPECT_DOUBLE_EQ(figures.max, 9.0);
    EXPECT_DOUBLE_EQ(figures.p50, 3.0);  // the 4th of 8 sorted
    ASSERT_EQ(figures.worst.size(), AutoPlayReport::kWorstFrames);
    const double expected[] = {9.0, 8.0, 7.0, 6.0, 3.0};
    // Frames are numbered from 1 in the order added: 9.0 went in fourth, 8.0 sixth. The costs 2.0,
    // 1.0 and 0.5 fall outside the five kept.
    const std::int64_t frames[] = {4, 6, 2, 8, 5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(figures.worst[i].cpuMs, expected[i]) << i;
        EXPECT_EQ(figures.worst[i].frame, frames[i]) << i;
    }

    const CpuFigures covered = report.MainThreadCpu(true);
    EXPECT_EQ(covered.frames, 1);
    ASSERT_EQ(covered.worst.size(), 1u);
    // Both kinds share one numbering, so the only covered frame is 9, after eight play frames.
    EXPECT_EQ(covered.worst[0].frame, 9);
    EXPECT_EQ(covered.worst[0].ran.at(0).name, "context start");

    const auto json = nlohmann::json::parse(report.ToJson(1));
    EXPECT_EQ(json["frames"], 9);
    EXPECT_EQ(json["mainThreadCpuMs"]["covered"]["worst"][0]["ran"][0]["name"], "context start");
    EXPECT_EQ(json["mainThreadCpuMs"]["play"]["worst"].size(), 5u);
}

TEST(AutoPlayReport, AnEmptyKindReportsZeros) {
    const CpuFigures figures = AutoPlayReport().MainThreadCpu(true);
    EXPECT_EQ(figures.frames, 0);
    EXPECT_DOUBLE_EQ(figures.max, 0.0);
    EXPECT_TRUE(figures.worst.empty());
}

}  // namespace
}  // namespace sixages::game
