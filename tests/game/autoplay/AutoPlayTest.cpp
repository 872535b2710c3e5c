// The program itself, run as a user runs it: `sixages --headless --autoplay --report FILE` plays the six
// ages through the same input path as a person and wraps to the first; its report says what it did. Each
// run gets a data directory of its own, so no stored progress leaks between runs.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDirectory.h"
#include "engine/json/Files.h"

extern char** environ;

namespace sixages::game {
namespace {

// A whole run from a fresh start: about 26,000 frames with the shipped quests; the limit only stops a
// run that could never end.
constexpr const char* kFrameLimit = "200000";

struct GameRun {
    int status = -1;
    nlohmann::json report;
};

// One run of the program in a data directory of its own; Finish waits for it and reads its report.
class Started {
public:
    explicit Started(std::uint32_t seed) : report_((data_.Path() / "report.json").string()) {
        std::vector<std::string> args = {SIXAGES_GAME,  "--headless", "--autoplay", "--seed",
                                         std::to_string(seed), "--frames", kFrameLimit, "--data-dir",
                                         (data_.Path() / "files").string(), "--report", report_};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            pid_ = 0;
        }
    }
    GameRun Finish() {
        GameRun run;
        int wait = 0;
        if (pid_ == 0 || waitpid(pid_, &wait, 0) != pid_) return run;
        run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
        if (FileExists(report_)) run.report = nlohmann::json::parse(ReadTextFile(report_));
        return run;
    }

private:
    TempDirectory data_;
    std::string report_;
    pid_t pid_ = 0;
};

GameRun AutoPlay(std::uint32_t seed) {
    return Started(seed).Finish();
}

// What a run did, without the machine's timings.
nlohmann::json Played(const nlohmann::json& report) {
    nlohmann::json played = report;
    played.erase("frameTimeMs");
    for (const char* kind : {"play", "covered"}) {
        nlohmann::json& cpu = played["mainThreadCpuMs"][kind];
        for (const char* key : {"p50", "p99", "max", "worst"}) cpu.erase(key);
    }
    played.erase("peakRssKiB");
    return played;
}

class AutoPlaySeeds : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(AutoPlaySeeds, PlaysTheSixAgesAndWrapsToTheFirst) {
    const GameRun run = AutoPlay(GetParam());
    ASSERT_EQ(run.status, 0);
    const nlohmann::json& r = run.report;
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["levelsCompleted"], 6);
    EXPECT_LT(r["frames"].get<std::int64_t>(), std::stoll(kFrameLimit)) << "it ended by itself";
    EXPECT_EQ(r["framesPerLevel"].size(), 6u);
    EXPECT_GE(r["resourcesCollected"].get<int>(), 10 + 15 + 20 + 25 + 30 + 40) << "every quest's resources";
    EXPECT_GE(r["enemiesKnockedOut"].get<int>(), 5 + 7 + 10 + 15 + 20 + 30) << "every quest's kills";
    EXPECT_NEAR(r["gameSeconds"].get<double>(), r["frames"].get<double>() / 60.0, 0.01);
    for (const char* key : {"p50", "p99", "max"}) EXPECT_GT(r["frameTimeMs"][key].get<double>(), 0.0) << key;
    const nlohmann::json& cpu = r["mainThreadCpuMs"];
    EXPECT_EQ(cpu["play"]["frames"].get<std::int64_t>() + cpu["covered"]["frames"].get<std::int64_t>(),
              r["frames"].get<std::int64_t>());
    EXPECT_GE(cpu["covered"]["frames"].get<std::int64_t>(), 2 * 15) << "two scene changes, 15 frames each";
    for (const char* kind : {"play", "covered"}) {
        SCOPED_TRACE(kind);
        const nlohmann::json& worst = cpu[kind]["worst"];
        ASSERT_EQ(worst.size(), 5u);
        EXPECT_DOUBLE_EQ(worst[0]["ms"].get<double>(), cpu[kind]["max"].get<double>());
        EXPECT_GE(worst[0]["ms"].get<double>(), worst[4]["ms"].get<double>());
        EXPECT_GT(cpu[kind]["p50"].get<double>(), 0.0);
    }
    EXPECT_GT(r["peakRssKiB"].get<std::int64_t>(), 0);
}

INSTANTIATE_TEST_SUITE_P(TwoSeeds, AutoPlaySeeds, ::testing::Values(1u, 77u),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

TEST(AutoPlay, TheSameSeedPlaysTheSameRun) {
    Started one(5);
    Started other(5);  // side by side: neither run can see the other's files
    const GameRun first = one.Finish();
    const GameRun second = other.Finish();
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(Played(first.report), Played(second.report));
}

}  // namespace
}  // namespace sixages::game
