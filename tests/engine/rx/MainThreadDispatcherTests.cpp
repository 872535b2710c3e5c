/*
 * Checks a queue of work that threads fill with Post and one thread empties with Drain. The tests
 * post closures that mostly append to ran_, then drain and read the amount and order of work from
 * that vector. The closures touch ran_ without a lock, which works because they run inside Drain
 * on the test's own thread and not on the thread that posted them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/rx/MainThreadDispatcher.h"

namespace {

class MainThreadDispatcher : public ::testing::Test {
protected:
    sixages::MainThreadDispatcher dispatcher_;
    std::vector<int> ran_;
};

TEST_F(MainThreadDispatcher, WorkPostedFromAnotherThreadRunsOnTheDrainingThreadInOrder) {
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            dispatcher_.Post([&, i] {
                ran_.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    worker.join();
    EXPECT_TRUE(ran_.empty());

    dispatcher_.Drain();
    ASSERT_EQ(ran_.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ran_[i], i);
        EXPECT_EQ(ranOn[i], std::this_thread::get_id());
    }
}

TEST_F(MainThreadDispatcher, PostsFromManyThreadsAtOnceAreAllKept) {
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([this] {
            for (int i = 0; i < 250; ++i) {
                dispatcher_.Post([this] { ran_.push_back(1); });
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    dispatcher_.Drain();
    EXPECT_EQ(ran_.size(), 1000u);
}

TEST_F(MainThreadDispatcher, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    dispatcher_.Post([this] {
        // The inner Post reaches the queue while Drain is still running. That Drain must leave it
        // alone, so ran_ is {1} after the first and {1, 2} after the second.
        ran_.push_back(1);
        dispatcher_.Post([this] { ran_.push_back(2); });
    });
    dispatcher_.Drain();
    EXPECT_EQ(ran_, std::vector<int>{1});
    dispatcher_.Drain();
    EXPECT_EQ(ran_, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadDispatcher, ThrowingWorkLeavesTheRestQueued) {
    dispatcher_.Post([] { throw std::runtime_error("boom"); });
    dispatcher_.Post([this] { ran_.push_back(2); });
    EXPECT_THROW(dispatcher_.Drain(), std::runtime_error);
    // Two items were posted and the throwing one has been taken out, so 1 remains. The second
    // Drain runs it without meeting the exception again.
    EXPECT_EQ(dispatcher_.Count(), 1u);
    dispatcher_.Drain();
    EXPECT_EQ(ran_, std::vector<int>{2});
}

}  // namespace
