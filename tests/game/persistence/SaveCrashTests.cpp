// Crashes of the saved game's write, two ways. Enumerated: the writer is stopped dead after each of its
// file operations (and in the middle of writing the ".new" file), for one save and for every pair of
// stops across two saves in a row. Random: a child process saving in a loop is killed with SIGKILL at
// random moments, a few times here and as often as SIXAGES_SAVE_KILLS says when run by hand. Either way
// a load afterwards must give the newest complete save or the one before it, and something once a save
// has completed.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PersistenceTestSupport.h"

extern char** environ;

namespace sixages::game {
namespace {

struct SimulatedCrash {};

// Where a save stops: in the middle of writing ".new", after one of the operations (in their order, see
// SaveFileStep), or not at all.
enum class Stop {
    MidWrite,
    AfterWriteNew,
    AfterDeleteOld,
    AfterMoveMainToOld,
    AfterMoveNewToMain,
    AfterSync,
    Never
};
constexpr Stop kStops[] = {
    Stop::MidWrite,           Stop::AfterWriteNew, Stop::AfterDeleteOld, Stop::AfterMoveMainToOld,
    Stop::AfterMoveNewToMain, Stop::AfterSync,     Stop::Never};

// Sizes that go up and down, so that a leftover ".new" file is longer than the next save's text.
std::string TextOf(int marker) {
    return SharedJsonSettings::Write(JsonRecord<GameState>::Write(MarkedState(marker, 1 + marker * 17 % 40)));
}

class SaveCrash : public DataDirectory {
protected:
    void SetUp() override {
        DataDirectory::SetUp();
        paths = SaveFilePaths::For(Dir() / "gameState");
        loader = RealStore();
    }

    // Saves `marker` and stops as `stop` says; records it as complete once ".new" became the main file.
    void SaveAndStop(int marker, Stop stop) {
        const std::string text = TextOf(marker);
        if (stop == Stop::MidWrite) {
            Put(paths.NewFile, text.substr(0, text.size() / 2));
            return;
        }
        bool renamed = false;
        try {
            WriteWithRotation(text, paths, [stop, &renamed](SaveFileStep step) {
                renamed = renamed || step == SaveFileStep::MoveNewToMain;
                if (static_cast<int>(step) + 1 == static_cast<int>(stop)) {
                    throw SimulatedCrash{};
                }
            });
        } catch (const SimulatedCrash&) {
        }
        if (renamed) {
            complete.push_back(marker);
        }
    }

    // Loads as the game does and checks the outcome against the saves completed so far.
    void ExpectNewestOrTheOneBefore(const std::string& scenario) {
        const int loaded = MarkerOf(loader->Load());
        if (complete.empty()) {
            EXPECT_EQ(loaded, -1) << scenario;
            return;
        }
        const int newest = complete.back();
        const std::optional<int> before =
            complete.size() > 1 ? std::optional(complete[complete.size() - 2]) : std::nullopt;
        EXPECT_TRUE(loaded == newest || (before && loaded == *before))
            << scenario << ": loaded " << loaded << ", newest complete " << newest;
    }

    SaveFilePaths paths;
    std::shared_ptr<ThreadedLocalStorageDao<GameState>> loader;  // loads as the game does
    std::vector<int> complete;
};

class SaveCrashPairs : public SaveCrash, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveCrashPairs, EveryStopOfOneSaveAndOfTwoSavesInARowLeavesALoadableSave) {
    const bool earlierSave = GetParam();
    for (const Stop first : kStops) {
        for (const Stop second : kStops) {
            std::filesystem::remove_all(Dir());
            complete.clear();
            if (earlierSave) {
                SaveAndStop(1, Stop::Never);
            }
            const std::string name = "stops " + std::to_string(static_cast<int>(first)) + ", " +
                                     std::to_string(static_cast<int>(second));
            SaveAndStop(2, first);
            ExpectNewestOrTheOneBefore(name + " after the first");
            SaveAndStop(3, second);
            ExpectNewestOrTheOneBefore(name + " after the second");
            SaveAndStop(4, Stop::Never);
            EXPECT_EQ(MarkerOf(loader->Load()), 4) << name << ": the next good save replaces everything";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SaveCrash, SaveCrashPairs, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("AfterAnEarlierSave") : std::string("OnAFreshInstall");
});

// Runs the child in the data directory, kills it after `delay`, and returns the markers it reported.
std::vector<int> RunAndKill(const std::filesystem::path& dir, std::chrono::microseconds delay) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = SIXAGES_SAVE_CRASH_CHILD;
    std::string directory = dir.string();
    char* argv[] = {program.data(), directory.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    std::vector<int> markers;
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
        markers.push_back(std::stoi(text.substr(0, end)));
    }
    return markers;
}

TEST_F(SaveCrash, AChildKilledAtRandomMomentsAlwaysLeavesTheNewestSave) {
    const char* requested = std::getenv("SIXAGES_SAVE_KILLS");
    const int kills = requested != nullptr ? std::atoi(requested) : 5;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int lastComplete = -1;
    int withNewFile = 0;
    int withoutMainFile = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::vector<int> reported = RunAndKill(Dir(), std::chrono::microseconds(delayUs(random)));
        if (!reported.empty()) {
            lastComplete = reported.back();
        }
        withNewFile += FileExists(paths.NewFile) ? 1 : 0;
        withoutMainFile += !FileExists(paths.File) && FileExists(paths.OldFile) ? 1 : 0;
        const std::shared_ptr<GameState> loaded = loader->Load();
        const int marker = MarkerOf(loaded);
        // At most one save is unreported: the child reports each one after it is on disk.
        ASSERT_TRUE(marker == lastComplete || marker == lastComplete + 1 ||
                    (lastComplete == -1 && marker == 1))
            << "kill " << kill << " (seed " << seed << "): loaded " << marker << ", last reported "
            << lastComplete;
        if (marker > 0) {
            ASSERT_EQ(loaded->SaveState->size(), static_cast<std::size_t>(CrashRecordCount(marker)));
            lastComplete = marker;
        }
    }
    std::cout << kills << " kills (seed " << seed << "): last save " << lastComplete << ", " << withNewFile
              << " left a .new file, " << withoutMainFile << " left only .old\n";
}

}  // namespace
}  // namespace sixages::game
