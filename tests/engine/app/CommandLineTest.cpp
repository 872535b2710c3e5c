/*
 * Feeds ParseCommandLine argument lists without the program name, as main does, and checks the
 * options it returns or the std::invalid_argument it throws. The wording of the errors matters
 * because main prints it to stderr before exiting with the usage status. Two tests also search the
 * usage text, so that the help keeps up with the behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/CommandLine.h"

namespace sixages {
namespace {

TEST(CommandLine, ParsesEveryFlag) {
    // The flags are given in one call, so this also shows that they go together. --screenshot and
    // --replay have a test of their own, because they clash with --headless and --seed.
    const AppOptions o = ParseCommandLine(
        {"--headless", "--frames",   "120",      "--seed",   "7",        "--dt",    "0.02",
         "--data-dir", "/tmp/x",     "--record", "in.jsonl", "--scene",  "Demo",    "--debug-draw",
         "--version",  "--autoplay", "--report", "run.json", "--window", "960x540", "--fullscreen"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_FLOAT_EQ(*o.dt, 0.02f);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.recordPath, "in.jsonl");
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_TRUE(o.debugDraw);
    EXPECT_TRUE(o.version);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.reportPath, "run.json");
    EXPECT_EQ(o.windowWidth, 960);
    EXPECT_EQ(o.windowHeight, 540);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(o.help);
}

TEST(CommandLine, ScreenshotsRepeatAndSplitAtTheLastAt) {
    const AppOptions o = ParseCommandLine(
        {"--screenshot", "shots/a@b.png@3", "--replay", "session.jsonl", "--screenshot", "b.png@10"});
    EXPECT_EQ(o.screenshots, (std::vector<ScreenshotRequest>{{"shots/a@b.png", 3}, {"b.png", 10}}));
    EXPECT_EQ(o.replayPath, "session.jsonl");
}

// A run without --scene once showed nothing at all; it starts at the splash, which leads to the menu.
TEST(CommandLine, WithoutASceneTheRunStartsAtTheSplash) {
    // The name is spelt out because main compares the scene with this same literal to start the
    // splash; a change to kDefaultScene alone fails here.
    EXPECT_EQ(ParseCommandLine({"--headless", "--frames", "300"}).scene, "SplashScene");
    EXPECT_EQ(ParseCommandLine({}).scene, kDefaultScene);
    EXPECT_NE(UsageText().find("--scene NAME"), std::string::npos);
}

// The files kept beside the data directory once littered /tmp: the help says where they go.
TEST(CommandLine, TheHelpNamesTheFilesKeptBesideTheDataDirectory) {
    // DIR and the name are joined without a slash: for /tmp/x the help's form reads
    // /tmp/xcommonPlayerData, a file beside the directory and not inside it.
    EXPECT_NE(UsageText().find("DIRcommonPlayerData, DIRplayerSettings"), std::string::npos);
}

// Flags that go together badly are rejected whichever comes first.
TEST(CommandLine, RejectsBadValuesAndClashingFlagsNamingTheFlag) {
    // Each case pairs arguments with a part of the expected message. "inf", "nan" and "-5x540" get
    // past the number parsing and fall to the range checks, and the message quotes the value as
    // typed, so 1e6 stays 1e6. The clash of --screenshot with --frames compares values: frame 3 is
    // never reached in a run of 2. One --replay clash has the flag first and the other has it
    // last, so the check cannot depend on the order.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a number"},
        {{"--frames", "-1"}, "--frames must not be negative"},
        {{"--dt", "0"}, "--dt must be greater than 0"},
        {{"--dt", "inf"}, "--dt must be greater than 0 and at most 1 s, got inf"},
        {{"--dt", "nan"}, "--dt must be greater than 0 and at most 1 s, got nan"},
        {{"--dt", "1e6"}, "--dt must be greater than 0 and at most 1 s, got 1e6"},
        {{"--dt", "100000"}, "at most 1 s, got 100000"},
        {{"--data-dir", ""}, "--data-dir needs a directory, got \"\""},
        {{"--seed", "-3"}, "--seed needs a number"},
        {{"--fly"}, "unknown option --fly"},
        {{"--record"}, "--record needs a value"},
        {{"--screenshot", "shot.png"}, "--screenshot needs FILE@FRAME, got \"shot.png\""},
        {{"--screenshot", "@3"}, "--screenshot needs FILE@FRAME"},
        {{"--screenshot", "shot.png@three"}, "--screenshot needs a number, got \"three\""},
        {{"--screenshot", "shot.png@0"}, "--screenshot frames count from 1, got 0"},
        {{"--screenshot", "a.png@1", "--headless"}, "--headless draws none"},
        {{"--replay", "r.jsonl", "--seed", "3"},
         "--replay takes the seed and frame times from its recording; drop --seed"},
        {{"--dt", "0.1", "--replay", "r.jsonl"}, "drop --dt"},
        {{"--screenshot", "a.png@3", "--frames", "2"},
         "--screenshot frame 3 comes after the last frame (--frames 2)"},
        {{"--autoplay", "--replay", "r.jsonl"}, "--autoplay gives the input itself; drop --replay"},
        {{"--report", "run.json"}, "--report summarises an autoplay run; add --autoplay"},
        {{"--autoplay", "--report"}, "--report needs a value"},
        {{"--window", "960"}, "--window needs WIDTHxHEIGHT, got \"960\""},
        {{"--window", "960x"}, "--window needs a number"},
        {{"--window", "-5x540"}, "--window sides must lie in 160..8192, got -5x540"},
        {{"--window", "100x540"}, "--window sides must lie in 160..8192, got 100x540"},
        {{"--window", "960x99999"}, "--window sides must lie in 160..8192"},
    };
    // Every list needs at least one argument, since args[0] names the case if it is accepted.
    for (const auto& [args, message] : cases) {
        try {
            ParseCommandLine(args);
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const std::invalid_argument& e) {
            // A substring is enough, so a case can give just the telling part, such as "drop
            // --dt". An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace sixages
