/*
 * Checks that work given to StartBackgroundThread runs at nice 19, the lowest priority on Linux,
 * without changing the caller's priority.
 */
#include "engine/json/BackgroundThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace sixages {
namespace {

int OwnNiceValue() {
    // Linux keeps a nice value per thread, so the thread id selects the calling thread alone.
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
}

TEST(BackgroundThread, RunsTheWorkAtTheLowestPriorityAndLeavesTheCallerAsItWas) {
    const int callerNice = OwnNiceValue();
    int workNice = 0;
    bool ran = false;
    StartBackgroundThread([&] {
        workNice = OwnNiceValue();
        ran = true;
    }).join();
    EXPECT_TRUE(ran);
    EXPECT_EQ(workNice, 19);
    EXPECT_EQ(OwnNiceValue(), callerNice);
}

}  // namespace
}  // namespace sixages
