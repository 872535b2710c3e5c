/*
 * Runs the entity systems on a real scene: a spawned entity gets its scene object and view, pooled
 * views are parked far away, availability listeners are called and a stage change pauses linked
 * views. Tests put components on entities, run the group once or more, and read the outcome from
 * components, transforms or recorded calls. The fixture needs the view type registered and a scene
 * loaded before anything is spawned. The last test skips the group and checks the lookup helpers
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/ecs/SystemGroup.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/EntityUtilities.h"
#include "game/simulation/GameExtensions.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/Pause.h"
#include "game/simulation/components/ListenerComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

// A view that records pauses.
class PausableView final : public LinkableView, public IPause {
public:
    void Pause() override { calls.push_back("pause"); }
    void UnPause() override { calls.push_back("unpause"); }
    std::vector<std::string> calls;
};

// Six levels make indexes 0 to 5 valid, but only level 2 has an entry, and only for Tile. A lookup
// through this base therefore succeeds just for the pair {Tile, 2}.
std::shared_ptr<FabricBase> OneLevelFabric(const std::string& tile) {
    auto fabric = std::make_shared<FabricBase>();
    fabric->levels.resize(6);
    fabric->levels[2].Prefab.push_back({EFabricsName::Tile, {TemplateRef{tile}}});
    return fabric;
}

class EntitySystemsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LinkableView::RegisterType(); }
    void SetUp() override {
        PrefabLibrary::SetMainAssetsRoot(SIXAGES_TEST_ASSETS);
        // Loading only starts here. The loop at the end of SetUp drives the manager until the
        // scene is ready, because the tests use GetActiveScene() straight away.
        load = SceneManager::Main().LoadSceneAsync("Empty");
        auto prefabs = std::make_shared<PrefabsBase>();
        prefabs->prefabs = {{"Viewed", TemplateRef{"test/Viewed"}}, {"Plain", TemplateRef{"test/Plain"}}};
        spawn = std::make_shared<SpawnService>(container, prefabs, OneLevelFabric("test/Viewed"),
                                               std::make_shared<FxBase>(), std::make_shared<PauseService>(nullptr));
        // InstantiateSystem comes first, so the systems after it can already find the view of an
        // entity spawned in the same run.
        group.Add(std::make_shared<InstantiateSystem>(spawn))
            .Add(std::make_shared<MoveAvailableSystem>())
            .Add(std::make_shared<IsAvailableSetViewSystem>())
            .Add(std::make_shared<GamePauseSystem>());
        group.Init();
        while (!load->IsDone()) SceneManager::Main().Update();
    }
    void TearDown() override { SceneManager::Main().UnloadAll(); }

    Entity WithPrefab(const std::string& key) {
        Entity e = world.NewEntity();
        // GetAndFire also leaves an EventAddComponent<PrefabComponent> on the entity, which is
        // what InstantiateSystem reacts to. The key is written after the event is raised, which is
        // fine because nothing reads it until the group runs.
        GameExtensions::GetAndFire<PrefabComponent>(e).Value = key;
        return e;
    }

    std::shared_ptr<AsyncOperation> load;
    Container container;
    std::shared_ptr<SpawnService> spawn;
    // The world is declared before the group that refers to it, so it is built first and destroyed
    // last.
    World world;
    SystemGroup group{world};
};

TEST_F(EntitySystemsTest, InstantiateLinksTheViewBothWaysOrLeavesANullViewForATemplateWithout) {
    Entity viewed = WithPrefab("Viewed");
    Entity plain = WithPrefab("Plain");
    group.Run();
    ILinkable* view = viewed.Get<LinkComponent>().View.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dynamic_cast<LinkableView*>(view)->GetEntity(), viewed);
    EXPECT_EQ(dynamic_cast<LinkableView*>(view)->GetSceneObject().Name(), "Viewed");
    EXPECT_TRUE(plain.Has<LinkComponent>());
    // The link component is added even without a view, so its presence alone does not prove there
    // is one; readers have to test View for null.
    EXPECT_EQ(plain.Get<LinkComponent>().View, nullptr);
    EXPECT_FALSE(viewed.Has<EventAddComponent<PrefabComponent>>());
    EXPECT_EQ(SceneManager::Main().GetActiveScene()->RootCount(), 2) << "both objects made in the active scene";
}

TEST_F(EntitySystemsTest, FabricComponentWinsOverPrefabComponent) {
    Entity e = WithPrefab("");  // an empty key would fail the templates base
    // With the empty prefab key still in place, a result named "Viewed" can only have come from
    // the Tile entry of level 2 in the fabric base.
    e.Get<FabricComponent>() = {EFabricsName::Tile, 2};
    ILinkable* view = spawn->Spawn(e);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dynamic_cast<LinkableView*>(view)->GetSceneObject().Name(), "Viewed");
    // This entity has neither a fabric nor a prefab component, so the service has nothing to
    // choose a template from.
    Entity bare = world.NewEntity();
    bare.Get<PositionComponent>();
    EXPECT_THROW(
        {
            try {
                spawn->Spawn(bare);
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("[SpawnService] Can't instantiate entity with uid: "),
                          std::string::npos);
                // Rethrown so that EXPECT_THROW still sees the exception once its text has been
                // checked.
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(EntitySystemsTest, PooledViewsAreParkedNonEnemiesEveryFrameEnemiesOnce) {
    Entity grass = WithPrefab("Viewed");
    Entity enemy = WithPrefab("Viewed");
    // The first run only creates the views. The pool markers are added afterwards, so the next run
    // has transforms to move.
    group.Run();
    auto viewOf = [](Entity e) -> Transform& { return e.Get<LinkComponent>().View->GetTransform(); };
    grass.Get<IsAvailable>();
    enemy.Get<IsAvailable>();
    enemy.Get<EnemyComponent>();
    // An enemy is parked on the strength of this marker, and parking uses it up. Grass has no such
    // marker and is parked for as long as it has IsAvailable.
    enemy.Get<MoveInPoolComponent>();
    group.Run();
    EXPECT_EQ(viewOf(grass).Position().x, 10000.0f);
    EXPECT_EQ(viewOf(enemy).Position().x, 10000.0f);
    EXPECT_FALSE(enemy.Has<MoveInPoolComponent>());
    // Moving both views back to x = 1 tells the two rules apart: the next run sends grass to 10000
    // again and leaves the enemy at 1.
    viewOf(grass).SetPosition({1, 0, 0});
    viewOf(enemy).SetPosition({1, 0, 0});
    group.Run();
    EXPECT_EQ(viewOf(grass).Position().x, 10000.0f) << "parked again";
    EXPECT_EQ(viewOf(enemy).Position().x, 1.0f) << "a pooled enemy is parked once";
}

TEST_F(EntitySystemsTest, AvailabilityListenerHearsAddedThenRemovedInOneRun) {
    Entity e = world.NewEntity();
    std::vector<bool> heard;
    e.Get<IsAvailableListenerComponent>().Value = [&](bool added) { heard.push_back(added); };
    // The removal is requested before the addition, so hearing true and then false shows that the
    // order comes from the system and not from the order of the requests.
    e.Get<EventRemoveComponent<IsAvailableComponent>>();
    e.Get<EventAddComponent<IsAvailableComponent>>();
    group.Run();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(EntitySystemsTest, StageChangeFromOutsideTheRunPausesViewsAndKeepsTheStage) {
    Scene& scene = *SceneManager::Main().GetActiveScene();
    auto& pausable = scene.CreateObject("pausable").AddComponent<PausableView>();
    Entity linked = world.NewEntity();
    linked.Get<LinkComponent>().View = Ref<ILinkable>(pausable);
    Entity stage = world.NewEntity();
    stage.Get<GameStageComponent>().Value = EGameStage::Play;
    // SetStage only puts a ChangeStageComponent on the stage entity. No system in this group
    // copies it into GameStageComponent, so the stage still reads Play after the run.
    EcsExtensions::SetStage(world, EGameStage::Pause);
    group.Run();
    EXPECT_EQ(pausable.calls, std::vector<std::string>{"pause"});
    EXPECT_EQ(stage.Get<GameStageComponent>().Value, EGameStage::Play);
    EXPECT_TRUE(stage.Has<ChangeStageComponent>()) << "kept for the later systems";
    // The request from the first run is still there, so changing its value is enough for the
    // second run to act on it and unpause the views.
    stage.Get<ChangeStageComponent>().Value = EGameStage::Play;
    group.Run();
    EXPECT_EQ(pausable.calls, (std::vector<std::string>{"pause", "unpause"}));
}

TEST_F(EntitySystemsTest, EntityUtilitiesFindByUidViewAndOwner) {
    // Restarting the generator makes the uids predictable: the parent gets 0 and the child gets 1,
    // which the lookups below rely on.
    UidGenerator::Clear();
    Entity parent = EcsEntityCreationExt::CreateUidEntity(world);
    Scene& scene = *SceneManager::Main().GetActiveScene();
    auto& view = scene.CreateObject("view").AddComponent<LinkableView>();
    // The last argument is the uid of the owner, here the parent, and TryGetParentOf later follows
    // it back.
    Entity child = EcsEntityCreationExt::CreateMonoLinkEntity(world, view, parent.Get<UIdComponent>().Value);
    EXPECT_EQ(view.GetEntity(), child);
    EXPECT_TRUE(child.Has<EventAddComponent<MonoLinkComponent<LinkableView>>>());
    EXPECT_EQ(EcsExtensions::GetEntityWithUid(world, Uid(1)), child);
    EXPECT_TRUE(EcsExtensions::GetEntityWithUid(world, Uid(7)).IsNull());

    Entity found;
    EXPECT_TRUE(EcsFilterExt::TryGetParentOf(world.GetFilter<Inc<UIdComponent>>(), child, found));
    EXPECT_EQ(found, parent);
    // The parent has no owner. A failed search also overwrites the output: found held the parent
    // before this call and is null after it.
    EXPECT_FALSE(EcsFilterExt::TryGetParentOf(world.GetFilter<Inc<UIdComponent>>(), parent, found));
    EXPECT_TRUE(found.IsNull());

    child.Get<LinkComponent>().View = Ref<ILinkable>(view);
    EXPECT_TRUE(EcsFilterExt::TryGetLinkOf(world.GetFilter<Inc<LinkComponent>>(), view.GetSceneObject(), found));
    EXPECT_EQ(found, child);
    EXPECT_FALSE(EcsFilterExt::TryGetLinkOf(world.GetFilter<Inc<LinkComponent>>(), scene.CreateObject("other"), found));
    // The filter passed in must include LinkComponent. One that does not is rejected with an
    // exception instead of reporting that nothing was found.
    EXPECT_THROW(EcsFilterExt::TryGetLinkOf(world.GetFilter<Inc<UIdComponent>>(), view.GetSceneObject(), found),
                 std::invalid_argument);
}

}  // namespace
}  // namespace sixages::game
