#pragma once
/// Shared pieces of the persistence tests: a data directory per test and an executor the test steps by hand.

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/json/Files.h"
#include "engine/json/TempDirectory.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/persistence/SeparateThreadExecutor.h"
#include "game/persistence/ThreadedLocalStorageDao.h"

#include "MarkedStates.h"

namespace sixages::game {

/// Points the persistent-data directory at a fresh directory for the test, and back afterwards.
class DataDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Application::PersistentDataPath();
        Application::SetPersistentDataPath((temp_.Path() / "files").string());
    }
    void TearDown() override { Application::SetPersistentDataPath(previous_); }

    /// The persistent-data directory (not created until something is written).
    std::filesystem::path Dir() const { return temp_.Path() / "files"; }
    /// Creates `path` (and its directory) holding `text`.
    static void Put(const std::filesystem::path& path, const std::string& text) { WriteTextFile(path, text); }
    /// The text of `path`, or "<none>" when it does not exist.
    static std::string Text(const std::filesystem::path& path) {
        return FileExists(path) ? ReadTextFile(path) : "<none>";
    }

private:
    TempDirectory temp_;
    std::string previous_;
};

/// Holds every piece of work until the test completes it; Complete then runs the work on the test's
/// thread and its continuation (or failure action) right away, as a frame's poll would after it.
template <class T = void>
class ManualExecutor final : public ISeparateThreadExecutor<T> {
    using Base = ISeparateThreadExecutor<T>;

public:
    void Execute(typename Base::Work work, typename Base::Continuation done,
                 typename Base::Failure failed) override {
        jobs_.push_back({std::move(work), std::move(done), std::move(failed)});
    }
    /// Pieces of work not completed yet.
    std::size_t Pending() const { return jobs_.size(); }
    /// Completes the `index`-th pending piece of work (0 is the oldest).
    void Complete(std::size_t index = 0) {
        Job job = std::move(jobs_.at(index));
        jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
        try {
            if constexpr (std::is_void_v<T>) {
                job.work();
                job.done();
            } else {
                job.done(job.work());
            }
        } catch (const std::exception& error) {
            job.failed(error.what());
        }
    }

private:
    struct Job {
        typename Base::Work work;
        typename Base::Continuation done;
        typename Base::Failure failed;
    };
    std::deque<Job> jobs_;
};

/// The three manual executors of one threaded store.
struct ManualExecutors {
    std::shared_ptr<ManualExecutor<std::string>> strings = std::make_shared<ManualExecutor<std::string>>();
    std::shared_ptr<ManualExecutor<std::shared_ptr<DataPool>>> pools =
        std::make_shared<ManualExecutor<std::shared_ptr<DataPool>>>();
    std::shared_ptr<ManualExecutor<>> writes = std::make_shared<ManualExecutor<>>();

    /// A store of "gameState" in the current persistent-data directory.
    std::shared_ptr<ThreadedLocalStorageDao<GameState>> Store() const {
        return std::make_shared<ThreadedLocalStorageDao<GameState>>(strings, pools, writes, "gameState");
    }
};

/// Polls the background completions, pausing 100 us between polls, until `done()` is true; fails the test
/// with `failure` after 20 s.
template <class Done>
void PollUntil(Done done, const char* failure = "") {
    for (int i = 0; i < 200000 && !done(); ++i) {
        BackgroundCompletions::Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(done()) << failure;
}

/// Polls until `store` has written everything; fails the test after 20 s.
inline void WaitUntilWritten(const ThreadedLocalStorage& store) {
    PollUntil([&store] { return !store.HasPendingSaves(); }, "the save did not finish");
}

}  // namespace sixages::game
