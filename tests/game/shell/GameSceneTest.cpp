/*
 * Loads the real game scene on a headless loop and checks what the simulation does with it. The
 * fixture fills the project container with configuration, in-memory saves and preferences, and
 * installers, then starts the project context; only after that can a test load the scene. From the
 * scene's container the tests take the bootstrap, to compare its list of systems, or the ECS
 * world, to look at entities between frames. Clock and random state are reset for each test, so a
 * run starts from the same point.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "MemoryServices.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/persistence/InMemoryPlayerPrefsManager.h"
#include "game/shell/GameSetup.h"
#include "game/shell/loading/SceneLoadingManager.h"
#include "game/simulation/EcsMainBootstrap.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"
#include "game/simulation/signals/SignalInstaller.h"
#include "game/support/audio/AudioInstaller.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"

namespace sixages::game {
namespace {

// The game scene as the application runs it: configuration in the project context, the scene loaded
// from assets/scenes/Game.json, its context started by name, then frames of the headless loop.
class GameSceneTest : public ::testing::Test {
protected:
    // Runs once for the suite, before any scene is loaded; what differs from test to test is built
    // in SetUp.
    static void SetUpTestSuite() {
        InitializeEngine(SIXAGES_ASSETS_DIR);
        RegisterGameTypes();
    }
    void SetUp() override {
        // Time and Random are shared by the whole process, so without the reset and the fixed seed
        // a test would depend on those run before it.
        Time::Reset();
        Random::InitState(1);
        PrefabLibrary::SetMainAssetsRoot(SIXAGES_ASSETS_DIR);
        Container& project = ProjectContext::Get().GetContainer();
        BindConfigurationAssets(project, SIXAGES_ASSETS_DIR);
        // The memory-backed services stand where the saved state would be read, so each test
        // begins as a new game and leaves no save behind.
        project.BindInterfaces<MemoryGameState, IGameStateService<GameState>>().AsSingle();
        project.BindInterfaces<MemoryPlayerData, ICommonPlayerDataService<CommonPlayerData>>().AsSingle();
        project.BindInterfacesAndSelf<SceneLoadingManager, ISceneLoadingManager>().AsSingle();
        project.BindInterfaces<InMemoryPlayerPrefsManager, IPlayerPrefsManager>().AsSingle();
        ProjectContext::Get().AddInstaller(std::make_shared<SignalInstaller>());
        ProjectContext::Get().AddInstaller(std::make_shared<AudioInstaller>());
        // The bindings and installers above must be in place first, because starting the context
        // puts them to use.
        ProjectContext::Get().Start();
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
    }
    // The next SetUp binds the same services into ProjectContext::Get() again, so this project has
    // to be stopped first.
    void TearDown() override { StopGameProject(); }
    Context& StartGameScene() { return LoadGameScene(loop, 1.0f / 60.0f); }
    FrameLoop loop;
};

TEST_F(GameSceneTest, BootstrapRunsTheSystemsInTheFixedOrder) {
    Context& game = StartGameScene();
    std::shared_ptr<EcsMainBootstrap> bootstrap;
    // Looks for the bootstrap among the tickables instead of resolving it by class, which also
    // proves that it is registered to tick. The first match is kept and the others are passed
    // over.
    for (const auto& tickable : game.GetContainer().ResolveAll<ITickable>()) {
        bootstrap = bootstrap ? bootstrap : std::dynamic_pointer_cast<EcsMainBootstrap>(tickable);
    }
    ASSERT_NE(bootstrap, nullptr) << "the bootstrap ticks with the scene";
    std::vector<std::string> names;
    for (IEcsRunSystem* entry : bootstrap->Systems().RunEntries()) {
        std::string name = TypeName(typeid(*entry));
        // Keeps what follows the last "::". For a template the last one lies inside the angle
        // brackets, so the removal steps are left with the component's name and a closing ">", as
        // in "PointerUpComponent>". The name must contain a "::" for the cut to be right.
        names.push_back(name.substr(name.rfind("::") + 2));
    }
    // One name per run entry, in order (43 entries); the four removal steps end the list.
    const std::vector<std::string> expected = {"GameTimerSystem",
                                               "IsAvailableSetViewSystem",
                                               "InstantiateSystem",
                                               "GameTimerSystem",
                                               "GamePauseSystem",
                                               "SaveGameSystem",
                                               "MoveAvailableSystem",
                                               "StartPlaySystem",
                                               "CollectableCollisionSubscriberSystem",
                                               "PlayerClassInstantiateSystem",
                                               "PlayerCollisionSubscriberSystem",
                                               "RemapPointerSystem",
                                               "PlayerMovingSystem",
                                               "PlayerMovingStopSystem",
                                               "CollectSystem",
                                               "MoveNewEnvironmentPartSystem",
                                               "RotateNewEnvironmentPartSystem",
                                               "MoveTileSystem",
                                               "RemoveTileSystem",
                                               "BakeNavMeshSystem",
                                               "EnemyBrainSystem",
                                               "EnemyMoveSystem",
                                               "EnemyTriggerSubscriberSystem",
                                               "CombatDetectionSystem",
                                               "EnemyDefendSystem",
                                               "PlayerTargetingSystem",
                                               "PlayerAttackingSystem",
                                               "PlayerAttackSystem",
                                               "PlayerHitSystem",
                                               "PlayerCameraSystem",
                                               "FindNewTilesSystem",
                                               "FindNewTilePartsSystem",
                                               "TileCollisionSubscriberSystem",
                                               "SpawnEnvironmentSystem",
                                               "DestroyPreviousEnvironmentSystem",
                                               "EvolutionInitializeSystem",
                                               "ChangeGameStateSystem",
                                               "GameStageSystem",
                                               "CleanUpSystem",
                                               "TimerTickEventComponent>",
                                               "PointerUpComponent>",
                                               "PointerDragComponent>",
                                               "PointerDownComponent>"};
    // The whole list is compared, so adding, dropping or moving a system means editing it too.
    // GameTimerSystem stands there twice, first and fourth, because it is registered as two
    // entries.
    EXPECT_EQ(names, expected);
}

TEST_F(GameSceneTest, NewGameRunsSixHundredFramesWithCameraAndClockInPlace) {
    Context& game = StartGameScene();
    auto world = game.GetContainer().Resolve<World>();
    // The camera entity is there as soon as the scene has loaded, but its view is not: the link
    // appears only once a frame has run the systems.
    Filter& cameras = world->GetFilter<Inc<CameraComponent>>();
    ASSERT_EQ(cameras.GetEntitiesCount(), 1);
    Entity camera = cameras.GetEntity(0);
    EXPECT_FALSE(camera.Has<LinkComponent>()) << "made in the first run";
    loop.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(camera.Has<LinkComponent>());
    ILinkable* view = camera.Get<LinkComponent>().View.Get();
    // The view is dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dynamic_cast<LinkableView*>(view)->GetSceneObject().Name(), "MainCamera");
    // Compares addresses, so the camera object must belong to the loaded Game scene itself and not
    // to the persistent scene or another one.
    EXPECT_EQ(&dynamic_cast<LinkableView*>(view)->GetSceneObject().GetScene(),
              SceneManager::Main().GetSceneByName("Game"));
    // Counting starts at 1 because one frame has already run. The 599 here make 600 in all, which
    // is 10 seconds of game time at 60 frames a second.
    for (int i = 1; i < 600; ++i) loop.RunFrame(1.0f / 60.0f);
    // The ids are pinned, 0 for the camera and 1 for the timer, so a change in how a new game
    // numbers its first entities shows up here.
    EXPECT_EQ(camera.Get<UIdComponent>().Value, Uid(0));
    Filter& timers = world->GetFilter<Inc<TimerComponent>>();
    ASSERT_EQ(timers.GetEntitiesCount(), 1);
    EXPECT_EQ(timers.GetEntity(0).Get<UIdComponent>().Value, Uid(1));
    // Ten seconds of frames have passed and the timer still reads 0, so time spent in the Pause
    // stage must not count as play time.
    EXPECT_EQ(timers.GetEntity(0).Get<TimerComponent>().Value.ToInt(), 0)
        << "the stage is Pause until play starts";
    EXPECT_EQ(world->GetFilter<Inc<EvolutionLevelComponent>>().GetEntitiesCount(), 1);
    EXPECT_EQ(world->GetFilter<Inc<GameStageComponent>>().GetEntity(0).Get<GameStageComponent>().Value,
              EGameStage::Pause);
}

}  // namespace
}  // namespace sixages::game
