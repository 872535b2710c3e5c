/*
 * Pins down which request entities the grid service creates when the three by three block is built
 * or its centre moves: nine placements, and for a move also the removals and a closing bake. A
 * test hands the service an empty world and reads the requests back as short strings, so both
 * content and order can be compared. The grid state is shared by the whole process, so the tests
 * that move the block first centre it on (0, 0) through a separate world whose requests are
 * ignored.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "engine/ecs/World.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/world/FindCoordinateExtension.h"

namespace sixages::game {
namespace {

// The requests in the order they were made, as "P x z", "R x z" and "B".
std::vector<std::string> Requests(World& world) {
    // Index order stands for the order of creation here, because the worlds are new and no request
    // in them is destroyed.
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < world.GetEntitiesCount(); ++i) {
        const Entity e = world.EntityAt(i);
        // The check is an EXPECT because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_EQ(e.ComponentsCount(), 1) << "a request carries exactly one component";
        if (e.Has<TileNewCoordinateComponent>()) {
            const auto& c = e.Get<TileNewCoordinateComponent>();
            out.push_back("P " + std::to_string(c.X) + " " + std::to_string(c.Z));
        } else if (e.Has<RemoveTileBehindComponent>()) {
            const auto& c = e.Get<RemoveTileBehindComponent>();
            out.push_back("R " + std::to_string(c.X) + " " + std::to_string(c.Z));
        } else if (e.Has<ReadyToBakeComponent>()) {
            out.push_back("B");
        }
    }
    return out;
}

// The range from + count must lie within the list, as the iterators are not checked.
std::vector<std::string> Slice(const std::vector<std::string>& all, std::size_t from, std::size_t count) {
    return {all.begin() + from, all.begin() + from + count};
}

// The grid state lives for the whole process and is never reset, so the state before any change is looked
// at in a fresh run of this test program (gtest's "threadsafe" style starts one), whatever ran before.
TEST(FindCoordinateExtension, BeforeAnyChangeOnlyTheOriginIsInTheBlock) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process can report back through its exit code, so both answers are folded into it:
    // 0 means the origin is in the block and its neighbour is not.
    EXPECT_EXIT(
        {
            World world;
            const bool origin = FindCoordinateExtension::CheckTileExistence(world, {0, 0});
            const bool neighbour = FindCoordinateExtension::CheckTileExistence(world, {1, 0});
            std::exit(origin && !neighbour ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FindCoordinateExtension, NewGridTwiceEmitsEighteenPlacementsAndKeepsTheState) {
    World world;
    const auto before = FindCoordinateExtension::GetTileGrid(world);
    FindCoordinateExtension::NewGrid(world);
    FindCoordinateExtension::NewGrid(world);
    const auto requests = Requests(world);
    // Nine for each call. x is the outer loop and z the inner one, so a block runs from (-1, -1)
    // to (1, 1).
    ASSERT_EQ(requests.size(), 18u);
    EXPECT_EQ(Slice(requests, 0, 3), (std::vector<std::string>{"P -1 -1", "P -1 0", "P -1 1"}));
    EXPECT_EQ(requests[17], "P 1 1");
    EXPECT_EQ(FindCoordinateExtension::GetTileGrid(world)[0].X, before[0].X);
}

TEST(FindCoordinateExtension, StepAlongXPlacesTheNewBlockAndRemovesWhatIsLeftBehind) {
    World setup;
    FindCoordinateExtension::ChangeGrid(setup, {0, 0});
    World world;
    FindCoordinateExtension::ChangeGrid(world, {1, 0});
    const auto r = Requests(world);
    // The 13 removals are the three tiles left at x = -1, two cells beside the block for each of
    // its three columns, and the four corners two cells away from the new centre (1, 0).
    ASSERT_EQ(r.size(), 9u + 13u + 1u);
    EXPECT_EQ(Slice(r, 0, 9), (std::vector<std::string>{"P 0 -1", "P 0 0", "P 0 1", "P 1 -1", "P 1 0",
                                                        "P 1 1", "P 2 -1", "P 2 0", "P 2 1"}));
    EXPECT_EQ(Slice(r, 9, 13),
              (std::vector<std::string>{"R -1 -1", "R 0 2", "R 0 -2", "R -1 0", "R 1 2", "R 1 -2", "R -1 1",
                                        "R 2 2", "R 2 -2", "R 3 -2", "R 3 2", "R -1 -2", "R -1 2"}));
    EXPECT_EQ(r.back(), "B");
    EXPECT_TRUE(FindCoordinateExtension::CheckTileExistence(world, {2, 1}));
    EXPECT_FALSE(FindCoordinateExtension::CheckTileExistence(world, {-1, 0}));
}

TEST(FindCoordinateExtension, SameCentreRemovesOnlyTheCornersAndBakes) {
    World setup;
    FindCoordinateExtension::ChangeGrid(setup, {0, 0});
    World world;
    FindCoordinateExtension::ChangeGrid(world, {0, 0});
    const auto r = Requests(world);
    // 9 placements, 4 corners at two cells from the centre, and 1 bake. With no step along x or z
    // there is no side to clear.
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(Slice(r, 9, 5), (std::vector<std::string>{"R 2 -2", "R 2 2", "R -2 -2", "R -2 2", "B"}));
    const auto& grid = FindCoordinateExtension::GetTileGrid(world);
    // The grid is stored x first, at index (x + 1) * 3 + (z + 1) around the centre, so 4 is (0, 0)
    // and 8 is (1, 1).
    EXPECT_EQ(grid[4].X, 0);
    EXPECT_EQ(grid[8].Z, 1);
}

TEST(FindCoordinateExtension, DiagonalStepCoversTheFiveLeavingTiles) {
    World setup;
    FindCoordinateExtension::ChangeGrid(setup, {0, 0});
    World world;
    FindCoordinateExtension::ChangeGrid(world, {1, 1});
    const auto r = Requests(world);
    // Each of the two axis steps asks for 9 removals as a single step does, and the corners add 4,
    // so 22 in all, with some cells named twice.
    const auto removals = Slice(r, 9, 22);
    EXPECT_EQ(r.size(), 9u + 22u + 1u);
    EXPECT_EQ(std::count(removals.begin(), removals.end(), "R -1 0"), 2) << "by the x and the z step";
    EXPECT_EQ(std::count(removals.begin(), removals.end(), "R -1 -1"), 1) << "by the corner step only";
    // These are the cells of the block around (0, 0) that the block around (1, 1) no longer
    // covers.
    for (const char* leaving : {"R -1 -1", "R -1 0", "R -1 1", "R 0 -1", "R 1 -1"}) {
        EXPECT_NE(std::find(removals.begin(), removals.end(), leaving), removals.end()) << leaving;
    }
    EXPECT_TRUE(FindCoordinateExtension::CheckTile(world, {1, 1}, {{0, 0}, {1, 1}}));
    // The answer comes from the list passed in, not from the shared state: (2, 1) does lie in the
    // block now centred on (1, 1).
    EXPECT_FALSE(FindCoordinateExtension::CheckTile(world, {2, 1}, {{0, 0}, {1, 1}}));
}

}  // namespace
}  // namespace sixages::game
