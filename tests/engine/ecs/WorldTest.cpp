/*
 * Exercises the entity store directly: adding and removing components, the lifetime of entity
 * handles, and the filters that track matching entities. Get adds a component when it is missing,
 * Del removes one, and each change updates the filters at once unless a filter is locked; then the
 * change waits in a queue until the last unlock. Expected orders follow two rules: a new match
 * goes to the end of a filter, and a removal moves the last entry into the gap. Many tests compare
 * entity indices, which in a fresh World count up from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/World.h"

namespace sixages {
namespace {

struct Position {
    float x = 0;
    float y = 0;
};
struct Health {
    int value = 0;
};
struct Tag {};
struct Other {};

// Records the order in which components of this kind are destroyed.
std::vector<std::string>* destroyed = nullptr;
// N makes each instance a separate component type. The live flag travels with a move, so a
// component that is moved around in storage is still reported once, by the object that holds it at
// the end.
template <int N>
struct Noted {
    bool live = true;
    Noted() = default;
    Noted(Noted&& other) noexcept : live(other.live) { other.live = false; }
    Noted& operator=(Noted&& other) noexcept {
        // Whatever this object held before is replaced without a log line; only the destructor
        // writes one.
        live = std::exchange(other.live, false);
        return *this;
    }
    ~Noted() {
        if (live && destroyed) destroyed->push_back("Noted" + std::to_string(N));
    }
};

std::vector<std::int32_t> Indices(const Filter& filter) { return filter.EntityIndices(); }

TEST(World, GetAddsWithDefaultFieldsOnceAndThenReturnsTheSameComponent) {
    World world;
    Entity e = world.NewEntity();
    Health& first = e.Get<Health>();
    EXPECT_EQ(first.value, 0);
    first.value = 7;
    // Same address, so the second Get found the component instead of adding another.
    EXPECT_EQ(&e.Get<Health>(), &first);
    EXPECT_EQ(e.Get<Health>().value, 7);
    EXPECT_EQ(e.ComponentsCount(), 1);
}

TEST(World, TagsKeepNoPerEntityData) {
    World world;
    Entity a = world.NewEntity();
    Entity b = world.NewEntity();
    // Both entities share one Tag object, while the pool's count below still goes up for each of
    // them.
    EXPECT_EQ(&a.Get<Tag>(), &b.Get<Tag>());
    EXPECT_TRUE(a.Has<Tag>());
    EXPECT_EQ(world.GetPool<Tag>().Count(), 2);
}

TEST(World, StaleHandleIsNotAliveAfterItsSlotIsReused) {
    World world;
    Entity old = world.NewEntity();
    old.Get<Health>();
    old.Destroy();
    Entity reused = world.NewEntity();
    // The index is the same for both handles, so a handle must carry more than its index to tell
    // the old entity from the new one.
    EXPECT_EQ(reused.Index(), old.Index());
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_FALSE(Entity().IsAlive());
    EXPECT_THROW(old.Get<Health>(), std::invalid_argument);
    EXPECT_THROW(old.Del<Health>(), std::invalid_argument);
}

TEST(World, RemovingTheLastComponentDestroysTheEntity) {
    World world;
    Entity e = world.NewEntity();
    e.Get<Health>();
    e.Get<Tag>();
    e.Del<Other>();  // absent: nothing changes while others remain
    EXPECT_TRUE(e.IsAlive());
    EXPECT_EQ(e.ComponentsCount(), 2);
    e.Del<Health>();
    EXPECT_TRUE(e.IsAlive());
    // Health is already gone, so this takes the last component and the entity with it.
    e.Del<Tag>();
    EXPECT_FALSE(e.IsAlive());
    EXPECT_EQ(world.GetEntitiesCount(), 0);
}

TEST(World, DestroyRemovesComponentsFromTheLastAddedToTheFirstAndUpdatesFilters) {
    std::vector<std::string> log;
    destroyed = &log;
    {
        // The inner block ends the World while log still exists, because its components write
        // there when destroyed.
        World world;
        Filter& withFirst = world.GetFilter<Inc<Noted<1>>>();
        Entity e = world.NewEntity();
        e.Get<Noted<1>>();
        e.Get<Noted<2>>();
        e.Get<Noted<3>>();
        ASSERT_EQ(withFirst.GetEntitiesCount(), 1);
        e.Destroy();
        EXPECT_EQ(log, (std::vector<std::string>{"Noted3", "Noted2", "Noted1"}));
        EXPECT_TRUE(withFirst.IsEmpty());
        EXPECT_FALSE(e.IsAlive());
    }
    {
        // One taken out of the middle leaves the others in their order.
        World world;
        Entity e = world.NewEntity();
        e.Get<Noted<1>>();
        e.Get<Noted<2>>();
        e.Get<Noted<3>>();
        e.Del<Noted<2>>();
        e.Get<Noted<4>>();
        // Drops the "Noted2" line written by Del, so that the log holds just what Destroy adds.
        log.clear();
        e.Destroy();
        EXPECT_EQ(log, (std::vector<std::string>{"Noted4", "Noted3", "Noted1"}));
    }
    // log is a local, so the global pointer must not be left pointing at it.
    destroyed = nullptr;
}

TEST(World, FilterOrderIsEntryOrderAndRemovalMovesTheLastIntoTheGap) {
    World world;
    Filter& filter = world.GetFilter<Inc<Health>>();
    std::vector<Entity> e;
    for (int i = 0; i < 4; ++i) {
        e.push_back(world.NewEntity());
    }
    // Adds in an order unlike the indices, to show that the filter keeps the order of entry and
    // does not sort.
    for (int i : {2, 0, 3, 1}) {
        e[i].Get<Health>();
    }
    EXPECT_EQ(Indices(filter), (std::vector<std::int32_t>{2, 0, 3, 1}));
    // Gives the entity a second component, so that losing Health takes it out of the filter
    // without destroying it.
    e[0].Get<Tag>();
    e[0].Del<Health>();
    // From 2, 0, 3, 1 the removal of 0 leaves a gap at position 1, and the last entry, 1, fills
    // it.
    EXPECT_EQ(Indices(filter), (std::vector<std::int32_t>{2, 1, 3}));
}

TEST(World, ExcludedTypesKeepEntitiesOutAndLetThemBackIn) {
    World world;
    Filter& filter = world.GetFilter<Inc<Health>, Exc<Tag>>();
    Entity e = world.NewEntity();
    e.Get<Health>();
    EXPECT_EQ(filter.GetEntitiesCount(), 1);
    e.Get<Tag>();
    EXPECT_TRUE(filter.IsEmpty());
    e.Del<Tag>();
    // Removing the excluded tag is enough to bring the entity back; nothing has to be added again.
    EXPECT_EQ(filter.GetEntity(0), e);
}

TEST(World, FiltersAreSharedPerSignatureAndFilledWithExistingEntities) {
    World world;
    Entity a = world.NewEntity();
    a.Get<Health>();
    a.Get<Position>();
    Entity b = world.NewEntity();
    b.Get<Position>();
    Filter& ab = world.GetFilter<Inc<Health, Position>>();
    // The order in which the types are listed does not matter, whereas an added Exc makes a
    // different filter.
    EXPECT_EQ(&ab, &(world.GetFilter<Inc<Position, Health>>()));
    EXPECT_NE(&ab, &(world.GetFilter<Inc<Position, Health>, Exc<Tag>>()));
    // The filter was requested after the entities were made, so it has to be filled from those
    // that exist; the second one lacks Health.
    EXPECT_EQ(Indices(ab), (std::vector<std::int32_t>{a.Index()}));
    EXPECT_EQ(world.GetFilter<Inc<Position>>().GetEntitiesCount(), 2);
}

TEST(World, LockedFilterQueuesChangesAndAppliesThemInOrderAtUnlock) {
    World world;
    Filter& filter = world.GetFilter<Inc<Health>>();
    Entity a = world.NewEntity();
    Entity b = world.NewEntity();
    Entity c = world.NewEntity();
    a.Get<Health>();
    b.Get<Health>();

    std::vector<Entity> visited;
    {
        // The range keeps the filter locked for as long as it lives, so the block around it
        // decides when the queued changes are applied.
        auto range = filter.Each();
        for (Entity e : range) {
            visited.push_back(e);
            if (e == a) {
                // Keeps the entity alive when its Health is removed on the next line.
                a.Get<Tag>();
                a.Del<Health>();     // leaves: queued
                c.Get<Health>();     // enters: queued
                a.Get<Health>();     // enters again: queued after the leave
            }
            // Holds on each pass: the queued leave and entries do not show in the filter until the
            // unlock.
            EXPECT_EQ(filter.GetEntitiesCount(), 2);
        }
    }
    EXPECT_EQ(visited, (std::vector<Entity>{a, b}));
    // Replayed in order: a leaves (b moves to the front), c enters, a enters.
    EXPECT_EQ(Indices(filter), (std::vector<std::int32_t>{b.Index(), c.Index(), a.Index()}));
}

// The one-frame trigger pattern: every entity leaves during the iteration. With an entry among the
// leaves (or one entity staying) the Filter must still end up holding exactly the ones that match.
TEST(World, LockedFilterEmptiedDuringAnIterationHoldsExactlyWhatStillMatches) {
    struct Case {
        const char* name;
        bool lateEntry;   // an entity outside the Filter enters during the iteration
        bool keepLast;    // the last entity keeps its component
        std::vector<std::int32_t> expected;
    };
    for (const Case& c : {Case{"all leave", false, false, {}},
                          Case{"all leave, one enters", true, false, {3}},
                          Case{"all but the last leave", false, true, {2}}}) {
        World world;
        Filter& filter = world.GetFilter<Inc<Health, Position>>();
        std::vector<Entity> e;
        for (int i = 0; i < 4; ++i) {
            e.push_back(world.NewEntity());
            e[i].Get<Health>().value = i;
            // The last of the four gets no Position and starts outside the filter; it is the one
            // that may enter late.
            if (i < 3) e[i].Get<Position>();
        }
        for (Entity entity : filter.Each()) {
            if (!(c.keepLast && entity == e[2])) entity.Del<Position>();
            // Queued between the leaves of e[1] and e[2], so the entry has to survive a leave that
            // is applied after it.
            if (c.lateEntry && entity == e[1]) e[3].Get<Position>();
        }
        EXPECT_EQ(Indices(filter), c.expected) << c.name;
        // Entries after the change land at the end, with their own slots.
        e[0].Get<Position>();
        EXPECT_EQ(filter.GetEntity(filter.GetEntitiesCount() - 1), e[0]) << c.name;
        const auto& slots = filter.Slots(ComponentTypeOf<Health>());
        for (std::int32_t i = 0; i < filter.GetEntitiesCount(); ++i) {
            // Comparing addresses proves that the cached slot leads to that entity's own component
            // and not to another with an equal value.
            EXPECT_EQ(&world.GetPool<Health>().ItemAt(slots[i]), &filter.GetEntity(i).Get<Health>())
                << c.name;
        }
    }
}

TEST(World, FilterCachesSlotsOfIncludedDataComponentsThroughChurn) {
    World world;
    Filter& filter = world.GetFilter<Inc<Health, Tag>>();
    EXPECT_THROW(filter.Slots(ComponentTypeOf<Tag>()), std::invalid_argument) << "tags keep no data";
    std::vector<Entity> e;
    for (int i = 0; i < 5; ++i) {
        e.push_back(world.NewEntity());
        e[i].Get<Health>().value = 10 + i;
        e[i].Get<Tag>();
    }
    e[1].Destroy();
    e[3].Del<Tag>();
    Entity late = world.NewEntity();  // reuses freed slots
    late.Get<Health>().value = 99;
    late.Get<Tag>();
    const auto& slots = filter.Slots(ComponentTypeOf<Health>());
    Pool<Health>& pool = world.GetPool<Health>();
    std::vector<int> seen;
    for (std::int32_t i = 0; i < filter.GetEntitiesCount(); ++i) {
        EXPECT_EQ(&pool.ItemAt(slots[i]), &filter.GetEntity(i).Get<Health>());
        seen.push_back(pool.ItemAt(slots[i]).value);
    }
    // Values start as 10, 11, 12, 13, 14. Destroying 11 moves 14 into its place, giving 10, 14,
    // 12, 13; then 13, now last, drops out with its tag, and the late entity is appended with 99.
    EXPECT_EQ(seen, (std::vector<int>{10, 14, 12, 99}));
}

TEST(World, LocksNestAndOnlyTheLastUnlockApplies) {
    World world;
    Filter& filter = world.GetFilter<Inc<Health>>();
    filter.Lock();
    filter.Lock();
    // The handle is a temporary, but the entity belongs to the world and its entry into the filter
    // stays queued.
    world.NewEntity().Get<Health>();
    filter.Unlock();
    // One of the two locks is still held, so the entry is not applied yet.
    EXPECT_TRUE(filter.IsEmpty());
    filter.Unlock();
    EXPECT_EQ(filter.GetEntitiesCount(), 1);
}

}  // namespace
}  // namespace sixages
