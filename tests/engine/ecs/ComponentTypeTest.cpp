#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace sixages {
namespace {

struct RacedData {
    int value = 0;
};
struct RacedTag {};

// Ids are read with a single load once assigned; the first use may come from several threads at once and
// must still hand out one id per type, the same that every later call returns.
TEST(ComponentType, FirstUseFromManyThreadsAssignsOneIdPerType) {
    constexpr int kThreads = 8;
    std::vector<ComponentTypeId> data(kThreads);
    std::vector<ComponentTypeId> tags(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            data[i] = ComponentTypeOf<RacedData>();
            tags[i] = ComponentTypeOf<RacedTag>();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::set<ComponentTypeId>(data.begin(), data.end()).size(), 1u);
    EXPECT_EQ(std::set<ComponentTypeId>(tags.begin(), tags.end()).size(), 1u);
    EXPECT_NE(data[0], tags[0]);
    EXPECT_EQ(ComponentTypeOf<RacedData>(), data[0]);
    EXPECT_NE(data[0], kNoComponentType);
    EXPECT_FALSE(ComponentTypeIsTag(data[0]));
    EXPECT_TRUE(ComponentTypeIsTag(tags[0]));
    EXPECT_NE(ComponentTypeName(data[0]).find("RacedData"), std::string::npos);
}

}  // namespace
}  // namespace sixages
