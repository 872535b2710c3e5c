/*
 * Checks the order in which the bootstrap initialises and runs its systems, and how long event
 * components live in its world. Small systems append to one shared log, and the tests compare that
 * log with the exact sequence expected after Initialize and Tick. Separate tests cover adding a
 * component together with its added marker, and the text form and equality of identities.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/simulation/EcsMainBootstrap.h"
#include "game/simulation/GameExtensions.h"
#include "game/simulation/components/InputComponents.h"
#include "game/simulation/components/TimerTickEventComponent.h"
#include "game/simulation/components/UIdComponent.h"

namespace sixages::game {
namespace {

// Counts, in each run, how many pointer-down entities it sees; optionally creates one itself.
class PointerWatcher final : public EcsSystem, public IEcsUpdateSystem {
public:
    explicit PointerWatcher(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Run() override {
        // The count is logged before the watcher creates its own entity, so a creating watcher
        // reports 0 and a later one in the same run reports 1.
        log_.push_back(name_ + ":" + std::to_string(downs_->GetEntitiesCount()));
        if (createDown) {
            // Cleared at once, so one request makes one entity however many runs follow.
            createDown = false;
            world_->NewEntity().Get<PointerDownComponent>();
        }
    }
    bool createDown = false;

private:
    std::vector<std::string>& log_;
    std::string name_;
    EcsWorld world_{this};
    EcsFilter<Inc<PointerDownComponent>> downs_{this};
};

// Has both an Init and a Run, so it can stand in either list and shows each time the bootstrap
// calls it.
class Clock final : public EcsSystem, public IEcsInitSystem, public IEcsUpdateSystem {
public:
    explicit Clock(std::vector<std::string>& log) : log_(log) {}
    void Init() override { log_.push_back("clock.init"); }
    void Run() override { log_.push_back("clock.run"); }

private:
    std::vector<std::string>& log_;
};

// Has no Run, so it leaves a single entry at initialisation and none in a tick.
class Starter final : public IEcsInitSystem {
public:
    explicit Starter(std::vector<std::string>& log) : log_(log) {}
    void Init() override { log_.push_back("starter.init"); }

private:
    std::vector<std::string>& log_;
};

// The bootstrap is declared last because its initialiser uses the members above it, and the
// systems keep references to `log`, which therefore comes first.
class EcsMainBootstrapTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    std::shared_ptr<World> world = std::make_shared<World>();
    std::shared_ptr<Clock> clock = std::make_shared<Clock>(log);
    std::shared_ptr<PointerWatcher> first = std::make_shared<PointerWatcher>(log, "first");
    std::shared_ptr<PointerWatcher> second = std::make_shared<PointerWatcher>(log, "second");
    EcsMainBootstrap bootstrap{world, {first, clock, second}, {std::make_shared<Starter>(log), clock}};
};

// The second list goes ahead of the first, giving starter, clock, first, clock, second. The clock
// stands in both and is not merged into one, so it gets two Init calls and two Run calls per tick.
TEST_F(EcsMainBootstrapTest, SystemInBothListsInitialisesAndRunsTwice) {
    bootstrap.Initialize();
    EXPECT_EQ(log, (std::vector<std::string>{"starter.init", "clock.init", "clock.init"}));
    log.clear();
    bootstrap.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"clock.run", "first:0", "clock.run", "second:0"}));
}

TEST_F(EcsMainBootstrapTest, OneFrameComponentsLastFromTheirAdditionToTheEndOfTheRun) {
    bootstrap.Initialize();
    // Between frames, like a UI handler: seen by every system of the next run, gone after it.
    Entity down = world->NewEntity();
    down.Get<PointerDownComponent>().Position = {3, 4};
    // The identity keeps this entity alive once its tick event is removed, unlike the three
    // pointer entities, which hold nothing but their event.
    Entity timer = world->NewEntity();
    timer.Get<UIdComponent>();
    timer.Get<TimerTickEventComponent>().Second = 1;
    world->NewEntity().Get<PointerUpComponent>();
    world->NewEntity().Get<PointerDragComponent>();
    log.clear();
    bootstrap.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"clock.run", "first:1", "clock.run", "second:1"}));
    EXPECT_FALSE(down.IsAlive());
    EXPECT_FALSE(timer.Has<TimerTickEventComponent>());
    EXPECT_TRUE(timer.IsAlive());
    // Four entities were made; only the timer is left.
    EXPECT_EQ(world->GetEntitiesCount(), 1) << "event entities left empty are gone";

    // Added by a system during a run: later systems see it, and it is removed at the end of that run.
    first->createDown = true;
    log.clear();
    bootstrap.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"clock.run", "first:0", "clock.run", "second:1"}));
    EXPECT_TRUE(world->GetFilter<Inc<PointerDownComponent>>().IsEmpty());
}

TEST_F(EcsMainBootstrapTest, InitializeCreatesTheUidFilterAndDisposeEndsTheWorld) {
    // Created before Initialize, so the filter has to include entities that already exist.
    Entity saved = world->NewEntity();
    saved.Get<UIdComponent>().Value = Uid(4);
    bootstrap.Initialize();
    EXPECT_EQ(world->GetFilter<Inc<UIdComponent>>().GetEntity(0), saved);
    // The fixture still holds its shared pointer, so the world object remains and can be asked
    // whether it is alive.
    bootstrap.Dispose();
    EXPECT_FALSE(world->IsAlive());
}

// An empty component and one with data, to cover both shapes.
struct Kind {};
struct Named {
    std::string value;
};

TEST(GameExtensions, GetAndFireAddsTheComponentWithItsAddedMarkerAndReturnsIt) {
    World world;
    Entity e = world.NewEntity();
    GameExtensions::GetAndFire<Named>(e).value = "MainCamera";
    GameExtensions::GetAndFire<Kind>(e);
    EXPECT_EQ(e.Get<Named>().value, "MainCamera");
    EXPECT_TRUE(e.Has<EventAddComponent<Named>>());
    EXPECT_TRUE(e.Has<EventAddComponent<Kind>>());
    EXPECT_EQ(&GameExtensions::GetAndFire<Named>(e), &e.Get<Named>()) << "a second call adds nothing";
    // Named, Kind and a marker for each make four; the repeated call returned the existing
    // component.
    EXPECT_EQ(e.ComponentsCount(), 4);
}

TEST(Uid, TextFormRoundTripsAndEqualityIsByValue) {
    EXPECT_EQ(Uid(42).ToString(), "Uid #42");
    // A negative value has to survive the round trip too, sign included.
    EXPECT_EQ(Uid::Parse(Uid(-7).ToString()), Uid(-7));
    // -1 is the value that stands for no identity, so Uid(-1) cannot be told apart from an empty
    // one.
    EXPECT_EQ(Uid::Empty(), Uid(-1));
    EXPECT_NE(Uid(1), Uid(2));
    EXPECT_EQ(static_cast<std::int32_t>(Uid(9)), 9);
    EXPECT_THROW(Uid::Parse("Uid #x"), std::invalid_argument);
}

}  // namespace
}  // namespace sixages::game
