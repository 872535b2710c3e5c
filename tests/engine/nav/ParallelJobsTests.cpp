/*
 * Counts in atomics how often RunParallel calls a job for each index, then compares the counts
 * once the call has returned. The tests take it through several thread limits, an empty range,
 * jobs that throw, jobs that start further jobs, and two callers at the same time. The counts are
 * read right after the call, so the tests also depend on RunParallel returning only when its jobs
 * are done.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/nav/internal/ParallelJobs.h"

namespace sixages::nav {
namespace {

TEST(ParallelJobs, RunsEveryJobOnceWhateverTheThreads) {
    for (const std::size_t threads : {1u, 3u, 16u}) {
        // The atomics start at 0 and the vector is never resized, because atomics can be neither
        // copied nor moved.
        std::vector<std::atomic<int>> runs(40);
        RunParallel(runs.size(), threads, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].load(), 1) << "job " << i << " on " << threads << " threads";
        }
    }
    // With a count of 0 the job must not be called at all; a single call would fail the test.
    RunParallel(0, 4, [](std::size_t) { FAIL() << "no job to run"; });
}

TEST(ParallelJobs, RethrowsTheLowestFailingJobAfterAllHaveRun) {
    std::atomic<int> finished{0};
    try {
        RunParallel(12, 4, [&](std::size_t i) {
            ++finished;
            // Jobs 5 and 9 both throw, in whatever order the threads reach them; the lower index
            // decides which exception comes out. The counter goes up before the throw, so failing
            // jobs are part of the 12.
            if (i == 9 || i == 5)
                throw std::runtime_error("job " + std::to_string(i));
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "job 5");
    }
    EXPECT_EQ(finished.load(), 12);
}

// The workers are shared and kept between calls: a job that starts jobs of its own, and calls from two
// threads at once, must each still run every job once and return.
TEST(ParallelJobs, CallsInsideJobsAndFromTwoThreadsAtOnceRunEveryJob) {
    // Slot outer * 6 + i belongs to one inner job, so outer 7 with i 5 uses the last slot, 47.
    std::vector<std::atomic<int>> inner(8 * 6);
    RunParallel(
        8, 4, [&](std::size_t outer) { RunParallel(6, 4, [&](std::size_t i) { ++inner[outer * 6 + i]; }); });
    std::vector<std::atomic<int>> left(200);
    std::vector<std::atomic<int>> right(200);
    const auto many = [](std::vector<std::atomic<int>>& runs) {
        for (int round = 0; round < 50; ++round) {
            RunParallel(runs.size(), 8, [&](std::size_t i) { ++runs[i]; });
        }
    };
    {
        // The jthread joins at the end of this block, so the counts below are read after both
        // callers have finished.
        std::jthread other([&] { many(left); });
        many(right);
    }
    for (const auto* runs : {&inner, &left, &right}) {
        const int expected = runs == &inner ? 1 : 50;
        for (std::size_t i = 0; i < runs->size(); ++i) {
            EXPECT_EQ((*runs)[i].load(), expected) << "job " << i;
        }
    }
}

}  // namespace
}  // namespace sixages::nav
