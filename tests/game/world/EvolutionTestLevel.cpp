/*
 * Sets up a small playable world for tests of starting an evolution. Entities get their scene
 * objects from a spawn service that instantiates test templates, and the group holds the systems
 * that lay out, move and populate the level. SetUp seeds the random numbers, fills and initialises
 * the group, and only then creates the camera, level and stage entities. A test raises a request
 * with StartEvolution and then steps the world with RunFrame, since the request alone changes no
 * scene object.
 */
#include "EvolutionTestLevel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/simulation/GameExtensions.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/SpawnService.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/world/systems/EnvironmentPartSystems.h"
#include "game/world/systems/EvolutionInitializeSystem.h"
#include "game/world/systems/EvolutionSystems.h"
#include "game/world/systems/SpawnEnvironmentSystem.h"
#include "game/world/systems/TileSystems.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

// Every level uses the same test template per kind; the camera's comes by its template key.
class TestSpawnService final : public ISpawnService<Entity, ILinkable> {
public:
    TestSpawnService(PrefabLibrary& library, Scene& scene) : library_(library), scene_(scene) {}

    // An entity must carry FabricComponent or PrefabComponent. The first wins when both are
    // present, and its value's name becomes the key: the kind "Tile" loads "test/Tile". The
    // returned view belongs to the new object, not to the caller.
    ILinkable* Spawn(Entity entity) override {
        const std::string key = entity.Has<FabricComponent>()
                                    ? std::string(ToString(entity.Get<FabricComponent>().Value))
                                    : entity.Get<PrefabComponent>().Value;
        InstantiateParams params;
        params.scene = &scene_;
        SceneObject& object = library_.Load("test/" + key)->Instantiate(params);
        if (key == "Tile")
            GiveGround(object);
        if (key == "Player")
            object.GetComponent<Animator>()->SetController(playerController_);
        return object.GetComponent<LinkableView>();
    }

private:
    // Held by reference, so the library and the scene must outlive the service.
    PrefabLibrary& library_;
    Scene& scene_;
    // Loaded once per service and shared by every player it spawns.
    std::shared_ptr<const AnimatorController> playerController_ =
        LoadAnimatorController(SIXAGES_TEST_ASSETS, "Player");
};

}  // namespace

void EvolutionTestLevel::SetUpTestSuite() {
    WorldTestLevel::SetUpTestSuite();
    // Qualified because inside this class the plain name Camera finds the member function.
    ComponentRegistry::Main().Register<sixages::Camera>("Camera");
    ComponentRegistry::Main().Register<PostProcessVolume>("PostProcessVolume");
    ComponentRegistry::Main().Register<Animator>("Animator");
}

void EvolutionTestLevel::SetUp() {
    Random::InitState(7);
    // Tweens are kept globally, so those of an earlier test could still run here.
    TweenManager::Clear();
    fabric->levels.resize(kLevelCount);
    // The resize comes first because indices 4 and 5 must exist, so kLevelCount has to be at least
    // 6.
    fabric->levels[4].playerClass = fabric->levels[5].playerClass = EPlayerClass::Gunfire;
    group.Add(std::make_shared<InstantiateSystem>(std::make_shared<TestSpawnService>(library, scene)))
        .Add(std::make_shared<MoveAvailableSystem>())
        .Add(std::make_shared<StartPlaySystem>(config))
        .Add(std::make_shared<PlayerClassInstantiateSystem>(fabric))
        .Add(std::make_shared<MoveNewEnvironmentPartSystem>())
        .Add(std::make_shared<RotateNewEnvironmentPartSystem>())
        .Add(std::make_shared<MoveTileSystem>())
        .Add(std::make_shared<RemoveTileSystem>())
        .Add(std::make_shared<BakeNavMeshSystem>())
        .Add(std::make_shared<PlayerCameraSystem>(config))
        .Add(std::make_shared<FindNewTilesSystem>())
        .Add(std::make_shared<FindNewTilePartsSystem>())
        .Add(std::make_shared<TileCollisionSubscriberSystem>())
        .Add(std::make_shared<SpawnEnvironmentSystem>(config))
        .Add(std::make_shared<DestroyPreviousEnvironmentSystem>())
        .Add(std::make_shared<EvolutionInitializeSystem>(config, playerData));
    // Called once the group is complete and before the entities below exist, so the first Run is
    // what meets them.
    group.Init();
    GameExtensions::CreateCamera(world);
    world.NewEntity().Get<EvolutionLevelComponent>().Level = 0;
    world.NewEntity().Get<GameStageComponent>().Value = EGameStage::Pause;
}

void EvolutionTestLevel::TearDown() {
    TweenManager::Clear();
}

void EvolutionTestLevel::StartEvolution(int level, bool teardown) {
    // Written before the request is raised, so that the systems find the new level when they
    // handle it.
    playerData->GetData()->CurrentLevel = level;
    const Entity event = world.NewEntity();
    // Both requests sit on one entity, so the teardown and the new evolution arrive in the same
    // frame.
    if (teardown)
        event.Get<DestroyPreviousEvolutionComponent>();
    event.Get<CreateNewEvolutionComponent>();
}

Entity EvolutionTestLevel::Camera() {
    Filter& cameras = world.GetFilter<Inc<CameraComponent>>();
    // Gives an empty Entity when there is none, so a caller must check before reading components;
    // otherwise the first match is returned.
    return cameras.IsEmpty() ? Entity{} : cameras.GetEntity(0);
}

Entity EvolutionTestLevel::Player() {
    Filter& players = world.GetFilter<Inc<PlayerComponent>>();
    return players.IsEmpty() ? Entity{} : players.GetEntity(0);
}

void EvolutionTestLevel::RunFrame(float dt) {
    // Systems run first, so tweens they start already advance by dt in this frame. Objects
    // destroyed on the way stay until the last step, which keeps them in place while the tweens
    // update.
    group.Run();
    TweenManager::Update(dt);
    ProcessDestroyed();
}

}  // namespace sixages::game
