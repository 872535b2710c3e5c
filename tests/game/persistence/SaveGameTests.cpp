// The save and restore of the running game, over a World without scene objects: SaveGameSystem records,
// GameInitializeSystem restores, and the state passes through its JSON form between them.
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/SystemGroup.h"
#include "game/persistence/GameStateJson.h"
#include "game/persistence/JsonSettings.h"
#include "game/simulation/EventComponents.h"
#include "game/simulation/GameExtensions.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/SaveGameSystem.h"
#include "game/simulation/systems/GameInitializeSystem.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

// The saved-game service without files: it keeps the JSON text of each Save.
class TextGameState final : public IGameStateService<GameState> {
public:
    // Hands out the live record, so what the save system changes in it is what the next Save
    // writes and what the next Start reads.
    std::shared_ptr<GameState> GetData() override { return state; }
    void Remove() override { state = std::make_shared<GameState>(GameState::Empty()); }
    // The text is made at the moment of the call, so later changes to the state do not reach texts
    // already kept.
    void Save() override { texts.push_back(SharedJsonSettings::Write(JsonRecord<GameState>::Write(*state))); }
    Subject<std::string>& Written() override { return written; }
    Subject<std::string> written;
    void SetAside(std::string_view reason) override {
        // A new object replaces the old one, so a caller that still holds the refused state can go
        // on reading it, while the next GetData gives an empty one.
        state = std::make_shared<GameState>(GameState::Empty());
        setAside.emplace_back(reason);
    }

    std::shared_ptr<GameState> state = std::make_shared<GameState>(GameState::Empty());
    std::vector<std::string> texts;
    std::vector<std::string> setAside;  // the reasons given, in order
};

// The prefabs base of a game that knows only the camera's template.
std::shared_ptr<PrefabsBase> CameraOnly() {
    // "Player" is not listed on purpose: the tests below use it as a name that the lookup cannot
    // find.
    auto base = std::make_shared<PrefabsBase>();
    base->prefabs.push_back({GameExtensions::kCameraPrefab, TemplateRef{"world/MainCamera"}});
    return base;
}

// Joins the two halves of persistence through the service alone: SaveOnce leaves a state in it,
// and Start builds a new World from that state, so nothing else passes from the saved game to the
// restored one.
class SaveGame : public ::testing::Test {
protected:
    // The generator is static and outlives each test, so without this the expected uids 0 and 1
    // would depend on which tests ran before.
    void SetUp() override { UidGenerator::Clear(); }

    // Saves `world` once through a SaveGameSystem and returns the text written.
    std::string SaveOnce(World& world) {
        SystemGroup group(world);
        group.Add(std::make_shared<SaveGameSystem>(service)).Init();
        // A save is requested by an entity that carries this component. It has to exist before
        // Run, which handles it and so leaves the text that back() reads.
        world.NewEntity().Get<SaveGameEventComponent>();
        group.Run();
        return service->texts.back();
    }

    // Starts a World as the game scene does, from the service's cached state.
    std::unique_ptr<World> Start() {
        auto world = std::make_unique<World>();
        // Asked for before any system makes an entity. The tests read this filter by index, with
        // the camera at 0 and the timer at 1.
        world->GetFilter<Inc<UIdComponent>>();
        // The group is local and Run is not called: a new or restored game is set up entirely in
        // Init, so tests see the World as it stands before its first frame.
        SystemGroup group(*world);
        group
            .Add(std::make_shared<GameInitializeSystem>(
                service, nullptr, std::make_shared<CommonParamsBase>(), nullptr, CameraOnly()))
            .Init();
        return world;
    }

    std::shared_ptr<TextGameState> service = std::make_shared<TextGameState>();
};

TEST_F(SaveGame, WriteStateKeepsOnlyTheFiveRecordedComponents) {
    World world;
    Entity entity = world.NewEntity();
    entity.Get<TimerComponent>().Value = Timer(2, 3, 4);
    entity.Get<PositionComponent>().Value = {1.0f, 2.0f, 3.0f};
    entity.Get<PrefabComponent>().Value = "Player";
    entity.Get<RotationComponent>().Value = Quaternion::Identity();
    entity.Get<UIdComponent>().Value = Uid(9);
    // These last two components are not among the recorded ones, so they must leave no trace in
    // the text below.
    entity.Get<PlayerComponent>();
    entity.Get<FabricComponent>();
    SaveState record;
    record.WriteState(entity);
    // The keys follow the record's own order, Prefab, Timer, Rotation, Uid, Position, and not the
    // order in which the components were added above.
    EXPECT_EQ(SharedJsonSettings::Write(JsonRecord<GameState>::Write(
                  GameState{std::make_shared<const std::vector<SaveState>>(std::vector<SaveState>{record})})),
              R"({"SaveState":[{"Prefab":"Player","Timer":{"Hours":4,"Minutes":2,"Seconds":3},)"
              R"("Rotation":"0|0|0|1","Uid":{"_value":9},"Position":"1|2|3"}]})");
}

TEST_F(SaveGame, ReadStatePutsTheComponentsBackWithTheTemplateMarkerAndLeavesTheUidsFree) {
    SaveState record;
    record.Prefab = "Player";
    record.Timer = Timer(0, 7, 0);
    record.Position = Vector3{4.0f, 5.0f, 6.0f};
    record.Uid = Uid(0);
    World world;
    Entity entity = world.NewEntity();
    // Each field that is set becomes a component. Rotation is not set in this record, so the
    // entity must not get one, not even an identity rotation.
    record.ReadState(entity);
    EXPECT_EQ(entity.Get<PrefabComponent>().Value, "Player");
    // The marker tells later systems that a prefab was added and still needs its object. Without
    // it a restored entity would hold a name that nothing acts on.
    EXPECT_TRUE(entity.Has<EventAddComponent<PrefabComponent>>());
    EXPECT_EQ(entity.Get<TimerComponent>().Value.Seconds, 7);
    EXPECT_EQ(entity.Get<PositionComponent>().Value, (Vector3{4.0f, 5.0f, 6.0f}));
    // Tested with Has because Get adds a component that is missing.
    EXPECT_FALSE(entity.Has<RotationComponent>());
    EXPECT_EQ(entity.Get<UIdComponent>().Value, Uid(0));
    // The generator starts at 0 and a restored entity already holds uid 0, so the two now overlap.
    // Code that restores a world and then asks for new uids has to allow for this.
    EXPECT_EQ(UidGenerator::Next(), Uid(0)) << "the generator is not told about restored uids";
}

TEST_F(SaveGame, NoPersistentEntitiesSaveAnEmptyListThatStartsANewGame) {
    World world;
    // Gives the World an entity that has none of the recorded components, so the empty list comes
    // from filtering and not from an empty World.
    world.NewEntity().Get<GameStageComponent>();
    EXPECT_EQ(SaveOnce(world), R"({"SaveState":[]})");
    // SaveOnce left the empty list in the service, and an empty list counts as a new game, so this
    // start creates a camera and a timer with uids 0 and 1 and asks for an evolution to be built.
    const auto restarted = Start();
    Filter& cameras = restarted->GetFilter<Inc<CameraComponent>>();
    ASSERT_EQ(cameras.GetEntitiesCount(), 1);
    EXPECT_EQ(cameras.GetEntity(0).Get<UIdComponent>().Value, Uid(0));
    EXPECT_EQ(restarted->GetFilter<Inc<TimerComponent>>().GetEntity(0).Get<UIdComponent>().Value, Uid(1));
    EXPECT_EQ(restarted->GetFilter<Inc<CreateNewEvolutionComponent>>().GetEntitiesCount(), 1);
}

TEST_F(SaveGame, TwoRequestsInOneRunSaveTwiceAndEachSaveBuildsANewList) {
    World world;
    GameExtensions::CreateCamera(world);
    SystemGroup group(world);
    group.Add(std::make_shared<SaveGameSystem>(service)).Init();
    world.NewEntity().Get<SaveGameEventComponent>();
    world.NewEntity().Get<SaveGameEventComponent>();
    // Holding the pointer keeps the old list alive after the system has stored a new one, so the
    // test can check that the old one was not filled in place.
    const SaveStateList before = service->state->SaveState;
    group.Run();
    EXPECT_EQ(service->texts.size(), 2u);
    // Nothing in the World changes between the two requests, so both texts must match. A save that
    // appended to the earlier list would make the second one longer.
    EXPECT_EQ(service->texts[0], service->texts[1]);
    EXPECT_TRUE(before->empty()) << "the previous list is replaced, not changed";
    // Handled requests are removed; one left behind would save again on every later run.
    EXPECT_EQ(world.GetFilter<Inc<SaveGameEventComponent>>().GetEntitiesCount(), 0);
}

TEST_F(SaveGame, ARestoredGameHasItsRecordsInOrderACameraWithoutViewAndALevelToBuild) {
    World world;
    GameExtensions::CreateCamera(world);
    Entity timer = world.NewEntity();
    timer.Get<TimerComponent>().Value = Timer(1, 5, 0);
    // CreateCamera has already taken uid 0, so the timer gets 1, the value expected after the
    // restore.
    timer.Get<UIdComponent>().Value = UidGenerator::Next();
    // Has no uid and is not recorded. The restored World still has one such entity, because the
    // start makes its own and requests the level along with it.
    world.NewEntity().Get<EvolutionLevelComponent>();
    SaveOnce(world);

    // Puts the generator back to where a new process would begin, so the uids found below can come
    // only from the records.
    UidGenerator::Clear();
    const auto restored = Start();
    Filter& uids = restored->GetFilter<Inc<UIdComponent>>();
    ASSERT_EQ(uids.GetEntitiesCount(), 2);
    const Entity camera = uids.GetEntity(0);
    EXPECT_EQ(camera.Get<PrefabComponent>().Value, "MainCamera");
    EXPECT_TRUE(camera.Has<CameraComponent>());
    EXPECT_TRUE(camera.Has<EventAddComponent<CameraComponent>>());
    EXPECT_TRUE(camera.Has<EventAddComponent<PrefabComponent>>());
    EXPECT_FALSE(camera.Has<LinkComponent>()) << "the view is made in the first run";
    EXPECT_EQ(camera.Get<PositionComponent>().Value, (Vector3{0.0f, 15.0f, 0.0f}));
    // 1 minute and 5 seconds make 1 * 60 + 5 = 65.
    EXPECT_EQ(uids.GetEntity(1).Get<TimerComponent>().Value.ToInt(), 65);
    EXPECT_EQ(uids.GetEntity(1).Get<UIdComponent>().Value, Uid(1));
    // The restored camera is the only one: the start must not add a new game's camera to the one
    // from the records.
    EXPECT_EQ(restored->GetFilter<Inc<CameraComponent>>().GetEntitiesCount(), 1);
    EXPECT_EQ(restored->GetFilter<Inc<EvolutionLevelComponent>>().GetEntitiesCount(), 1);
    EXPECT_EQ(restored->GetFilter<Inc<CreateNewEvolutionComponent>>().GetEntitiesCount(), 1);
    // The restored game waits in Pause, with its level still to be built.
    EXPECT_EQ(restored->GetFilter<Inc<GameStageComponent>>().GetEntity(0).Get<GameStageComponent>().Value,
              EGameStage::Pause);
}

TEST_F(SaveGame, ARestoredEvolutionEntityIsNotDoubled) {
    // One record with just the camera's name is enough to count as a saved game, so the start
    // takes the restoring path.
    std::vector<SaveState> records(1);
    records[0].Prefab = "MainCamera";
    service->state->SaveState = std::make_shared<const std::vector<SaveState>>(std::move(records));
    auto world = std::make_unique<World>();
    // Has to exist before Init, which is why this test builds the World itself instead of calling
    // Start. Finding the entity there, the system adds no second one and requests no level.
    world->NewEntity().Get<EvolutionLevelComponent>();
    SystemGroup group(*world);
    group.Add(std::make_shared<GameInitializeSystem>(service, nullptr, nullptr, nullptr, CameraOnly()))
        .Init();
    EXPECT_EQ(world->GetFilter<Inc<EvolutionLevelComponent>>().GetEntitiesCount(), 1);
    EXPECT_EQ(world->GetFilter<Inc<CreateNewEvolutionComponent>>().GetEntitiesCount(), 0);
}

// A saved world that parsed but could not be restored once stopped the game at start (an unknown template)
// or overflowed the clock's sum; it is now found before any entity is made, set aside, and a new game starts.
TEST_F(SaveGame, AStateThatCannotBeRestoredIsSetAsideBeforeAnyEntityAndANewGameStarts) {
    const auto camera = [] {
        SaveState record;
        record.Prefab = GameExtensions::kCameraPrefab;
        return record;
    };
    // Starts from a valid camera at index 0 and a blank record at index 1, then lets the row spoil
    // one thing, so the index in the expected reason shows which record was blamed.
    const auto with = [&](auto change) {
        std::vector<SaveState> records{camera(), SaveState{}};
        change(records);
        return records;
    };
    // Each row breaks one rule. Timer takes minutes, seconds, hours, so the timer rows are a
    // minute count at the top of int, a second below 0, and hour 24, the first past 23. Erasing
    // the first record leaves only the blank one, which is acceptable in itself but is no camera.
    // The name "../.." is refused because no prefab is called that.
    const std::vector<std::pair<std::vector<SaveState>, std::string>> cases = {
        {with([](auto& r) { r[1].Prefab = "Player"; }),
         "SaveState[1].Prefab: [PrefabsBase] Can't find prefab with name: Player"},
        {with([](auto& r) { r[1].Prefab = ""; }),
         "SaveState[1].Prefab: [PrefabsBase] Can't find prefab with name: "},
        {with([](auto& r) { r[0].Prefab = "../.."; }),
         "SaveState[0].Prefab: [PrefabsBase] Can't find prefab"},
        {with([](auto& r) { r.erase(r.begin()); }), "no record is the camera (\"MainCamera\")"},
        {with([](auto& r) { r[1].Timer = Timer(2147483647, 0, 0); }),
         "SaveState[1].Timer is not a time of day from 00:00:00 to 23:59:59"},
        {with([](auto& r) { r[1].Timer = Timer(0, -1, 0); }), "SaveState[1].Timer is not a time of day"},
        {with([](auto& r) { r[1].Timer = Timer(0, 0, 24); }), "SaveState[1].Timer is not a time of day"},
        {with([](auto& r) {
             // JSON has no way to write NaN, so the value is set in the record directly and not
             // read from text.
             r[0].Position = Vector3{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
         }),
         "SaveState[0]: a position or rotation is not a finite number"},
    };
    for (const auto& [records, reason] : cases) {
        // The service is shared by all the rows, so reasons from the row before have to go or the
        // count of 1 would fail.
        service->setAside.clear();
        service->state->SaveState = std::make_shared<const std::vector<SaveState>>(records);
        const auto world = Start();
        ASSERT_EQ(service->setAside.size(), 1u) << reason;
        // rfind from position 0 matches at the start only, so the expected text may be just the
        // beginning of the full reason.
        EXPECT_EQ(service->setAside[0].rfind(reason, 0), 0u) << service->setAside[0];
        EXPECT_TRUE(service->state->IsNewGame());
        Filter& uids = world->GetFilter<Inc<UIdComponent>>();
        // Had the check come after some records were restored, their entities would be counted
        // here too. The timer at 0 confirms that it belongs to a new game.
        ASSERT_EQ(uids.GetEntitiesCount(), 2) << "a new game's camera and timer, nothing restored";
        EXPECT_TRUE(uids.GetEntity(0).Has<CameraComponent>());
        EXPECT_EQ(uids.GetEntity(1).Get<TimerComponent>().Value.ToInt(), 0);
        // The new game just started has taken uids, so the next row gets the same fresh generator
        // that SetUp gave the first.
        UidGenerator::Clear();
    }
}

}  // namespace
}  // namespace sixages::game
