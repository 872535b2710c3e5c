/*
 * Checks that LogCapture records log lines exactly as written and only while it exists. Captures
 * can overlap, each keeping its own lines, and turning the console off does not affect them.
 */
#include "engine/core/Log.h"

#include <memory>

#include <gtest/gtest.h>

namespace sixages {
namespace {

TEST(LogCapture, RecordsInfoAndErrorLinesAsWrittenEvenWithTheConsoleOff) {
    const LogCapture capture;
    Log::SetConsoleEnabled(false);
    Log::Info("level 3 loaded");
    Log::Error("missing prefab {name}");
    // Switched back on before any assertion, because a failing ASSERT leaves the test early and
    // the setting is global.
    Log::SetConsoleEnabled(true);

    const std::vector<LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "level 3 loaded");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].text, "missing prefab {name}");  // braces are text, not a format
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "loaded"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "prefab"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "loaded"));
}

TEST(LogCapture, SeesOnlyLinesLoggedDuringItsLifetime) {
    Log::Info("before");
    const LogCapture outer;
    auto inner = std::make_unique<LogCapture>();
    Log::Info("during");
    EXPECT_FALSE(inner->Contains(LogLevel::Info, "before"));
    EXPECT_TRUE(inner->Contains(LogLevel::Info, "during"));

    // Ending the inner capture must not cut off the outer one, which ends up with "during" and
    // "after" but not "before".
    inner.reset();
    Log::Error("after");
    EXPECT_TRUE(outer.Contains(LogLevel::Error, "after"));
    EXPECT_EQ(outer.Lines().size(), 2u);
}

}  // namespace
}  // namespace sixages
