/*
 * Checks how work travels from a caller to a background thread and back. An executor runs the work
 * on another thread, but its continuation or failure action waits until the main thread polls
 * BackgroundCompletions, so the executor tests poll, directly or through PollUntil, before they
 * expect a result. The lambdas hold test locals by reference, so those locals must outlive both
 * the work and its continuation. The last two tests use WorkerThread alone, where jobs run in post
 * order and nothing needs a poll.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/persistence/SeparateThreadExecutor.h"
#include "game/persistence/WorkerThread.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

TEST(SeparateThreadExecutor, TheContinuationRunsAtTheFirstPollAfterTheWorkNeverInsideExecute) {
    DefaultSeparateThreadExecutor<> executor;
    // The latch holds the work back, so the first poll surely finds it unfinished. Without it the
    // check for zero would depend on thread timing.
    std::latch release(1);
    int continued = 0;
    executor.Execute([&release] { release.wait(); }, [&continued] { ++continued; });
    BackgroundCompletions::Poll();
    EXPECT_EQ(continued, 0) << "the work is still running";
    // This must come before Dispose, which waits for the work and would otherwise block forever.
    release.count_down();
    executor.Dispose();  // waits for the work: its completion flag is set now
    EXPECT_EQ(continued, 0) << "only a poll hands the work back";
    BackgroundCompletions::Poll();
    EXPECT_EQ(continued, 1);
    BackgroundCompletions::Poll();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(BackgroundCompletions::Count(), 0u);
}

TEST(SeparateThreadExecutor, TheResultReachesTheMainThreadAndWorkRunsAtTheLowestPriority) {
    DefaultSeparateThreadExecutor<std::string> executor;
    std::string result;
    // On Linux the priority belongs to the single thread, so the work has to ask from inside
    // itself. 19 is the weakest nice value.
    executor.Execute(
        [] { return std::to_string(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()))); },
        [&result](std::string text) { result = std::move(text); });
    PollUntil([&result] { return !result.empty(); });
    EXPECT_EQ(result, "19");
}

TEST(SeparateThreadExecutor, AContinuationThatStartsMoreWorkIsHandedItBackAtALaterPoll) {
    DefaultSeparateThreadExecutor<int> executor;
    // Atomic because the background work raises it while the continuation below reads it. The
    // results vector is touched only by continuations and this thread.
    std::atomic<int> finished = 0;
    std::vector<int> results;
    executor.Execute([&finished] { return ++finished; },
                     [&](int first) {
                         results.push_back(first);
                         // The first work already raised the counter to 1, so this one makes it 2
                         // and returns 2 * 10 = 20.
                         executor.Execute([&finished] { return ++finished * 10; },
                                          [&results](int second) { results.push_back(second); });
                         // Holding this poll open until the second work has counted gives a poll
                         // that looked again for finished work the chance to run the second
                         // continuation too early.
                         while (finished < 2)
                             std::this_thread::yield();  // the second work is done before this poll ends
                     });
    PollUntil([&results] { return !results.empty(); });
    EXPECT_EQ(results, std::vector<int>{1}) << "not in the poll that started it";
    PollUntil([&results] { return results.size() == 2; });
    EXPECT_EQ(results, (std::vector<int>{1, 20}));
}

TEST(SeparateThreadExecutor, AFailureGoesToTheFailureActionOrElseToTheLog) {
    DefaultSeparateThreadExecutor<int> executor;
    LogCapture log;
    std::string message;
    bool continued = false;
    // The return type is spelled out because a lambda that only throws would deduce void instead
    // of int.
    executor.Execute([]() -> int { throw std::runtime_error("disk full"); },
                     [&continued](int) { continued = true; },
                     [&message](const std::string& error) { message = error; });
    // With no failure action given, the message goes to the error log. The success continuation is
    // skipped in both cases.
    executor.Execute([]() -> int { throw std::runtime_error("no space"); },
                     [&continued](int) { continued = true; });
    PollUntil([&] { return !message.empty() && log.Contains(LogLevel::Error, "no space"); });
    EXPECT_EQ(message, "disk full");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Background work failed: no space"));
    EXPECT_FALSE(continued);
}

TEST(WorkerThread, RunsItsJobsOneAfterAnotherInPostOrderOnOneThreadOfItsOwn) {
    WorkerThread worker;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 100; ++i) {
        // The vectors need no lock, since jobs run one at a time and WaitUntilIdle returns only
        // after the last. The index is captured by value because the loop moves on before a job
        // runs.
        worker.Post([&order, &threads, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    worker.WaitUntilIdle();
    ASSERT_EQ(order.size(), 100u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(std::count(threads.begin(), threads.end(), threads[0]), 100);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST(WorkerThread, RunsTheJobsStillQueuedBeforeItIsGone) {
    std::atomic<int> ran = 0;
    {
        // The inner scope destroys the worker before the count is checked. The counter lives
        // outside it, so jobs run during destruction can still raise it.
        WorkerThread worker;
        for (int i = 0; i < 1000; ++i) {
            worker.Post([&ran] { ++ran; });
        }
    }
    EXPECT_EQ(ran, 1000);
}

}  // namespace
}  // namespace sixages::game
