/*
 * Builds a small level for tests and drives it through request entities. The Make methods create
 * entities through Linked, which instantiates a template into the scene and ties object and entity
 * together, then add the components that mark their kind and pooled state. Place, Remove and Bake
 * merely create a request entity, so nothing happens to the level until the test calls
 * group.Run(). World, scene, config and systems belong to the fixture object and are new for each
 * test, while component registration is done once per suite.
 */
#include "WorldTestLevel.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/world/systems/EnvironmentPartSystems.h"
#include "game/world/systems/SpawnEnvironmentSystem.h"
#include "game/world/systems/TileSystems.h"
#include "game/world/views/WorldViews.h"

namespace sixages::game {

void GiveGround(SceneObject& tile) {
    SceneObject& ground = *tile.Find("Ground");
    ground.GetComponent<MeshRenderer>()->SetMesh(PrimitiveMesh(PrimitiveType::Box));
    ground.GetComponent<NavGround>()->SetSize(1.0f, 1.0f);
}

// Registration has to precede the first template load, since Linked instantiates objects by their
// registered components. GoogleTest calls this once before the first test of a suite.
void WorldTestLevel::SetUpTestSuite() {
    RegisterPhysicsComponents();
    RegisterWorldViews();
    // The engine offers these to templates without fields here; the tests give them geometry in code.
    ComponentRegistry::Main().Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Main().Register<NavGround>("NavGround");
    ComponentRegistry::Main().Register<NavMeshSurface>("NavMeshSurface");
    ComponentRegistry::Main().Register<NavMeshAgent>("NavMeshAgent");
}

void WorldTestLevel::SetUp() {
    // A fixed seed makes the random draws of a test repeat from run to run.
    Random::InitState(7);
    // The order of the Add calls is the order in which the systems are listed for a frame, so
    // moving one can change which frame a test sees a result in.
    group.Add(std::make_shared<MoveAvailableSystem>())
        .Add(std::make_shared<MoveNewEnvironmentPartSystem>())
        .Add(std::make_shared<RotateNewEnvironmentPartSystem>())
        .Add(std::make_shared<MoveTileSystem>())
        .Add(std::make_shared<RemoveTileSystem>())
        .Add(std::make_shared<BakeNavMeshSystem>())
        .Add(std::make_shared<FindNewTilesSystem>())
        .Add(std::make_shared<FindNewTilePartsSystem>())
        .Add(std::make_shared<TileCollisionSubscriberSystem>())
        .Add(std::make_shared<SpawnEnvironmentSystem>(config));
    group.Init();
}

Entity WorldTestLevel::Linked(const std::string& key) {
    InstantiateParams params;
    params.scene = &scene;
    SceneObject& object = library.Load("test/" + key)->Instantiate(params);
    auto* view = object.GetComponent<LinkableView>();
    Entity entity = world.NewEntity();
    view->Link(entity);
    // The view already knows its entity through Link; this stores the opposite direction, which
    // ViewOf and TransformOf depend on.
    entity.Get<LinkComponent>().View = Ref<ILinkable>(view);
    return entity;
}

Entity WorldTestLevel::MakeEnvironment() {
    Entity environment = Linked("Environment");
    environment.Get<EnvironmentComponent>();
    // The scene object owns the counter and builds only points at it. It stays null until this
    // method has run, and a second call would redirect it to the newer environment.
    builds = &TransformOf(environment).GetSceneObject().AddComponent<BuildCounter>();
    return environment;
}

std::vector<Entity> WorldTestLevel::MakeTiles(int count) {
    std::vector<Entity> tiles;
    for (int i = 0; i < count; ++i) {
        Entity tile = Linked("Tile");
        GiveGround(TransformOf(tile).GetSceneObject());
        tile.Get<IsNewTileComponent>();
        tile.Get<TileCoordinateComponent>() = kPooledCoordinate;
        // The pooled mark keeps the tile out of TileAt, whatever its coordinate.
        tile.Get<IsAvailable>();
        tile.Get<TilesEntitiesComponent>();
        tile.Get<TileComponent>();
        tile.Get<MoveInPoolComponent>();
        tiles.push_back(tile);
    }
    return tiles;
}

// The kind serves both as template name and as selector of the component; another name would get
// the pool components alone.
std::vector<Entity> WorldTestLevel::MakePool(const std::string& kind, int count) {
    std::vector<Entity> pool;
    for (int i = 0; i < count; ++i) {
        Entity entity = Linked(kind);
        if (kind == "Pickable")
            entity.Get<PickableComponent>();
        if (kind == "Enemy")
            entity.Get<EnemyComponent>();
        if (kind == "Grass")
            entity.Get<GrassComponent>();
        entity.Get<IsAvailable>();
        entity.Get<MoveInPoolComponent>();
        pool.push_back(entity);
    }
    return pool;
}

void WorldTestLevel::MakeLevel(int tiles) {
    MakeEnvironment();
    MakeTiles(tiles);
    world.NewEntity().Get<EvolutionLevelComponent>().Level = 0;
}

// Only entry 0 is written, which matches the level 0 that MakeLevel sets. A kind other than
// "Pickable" or "Enemy" selects the grass bounds.
void WorldTestLevel::SetPerTile(const std::string& kind, int min, int max) {
    EnvironmentConfig& c = config->environmentConfig;
    const auto [low, high] = kind == "Pickable" ? std::pair(&c.minPickablePerTile, &c.maxPickablePerTile)
                             : kind == "Enemy"  ? std::pair(&c.minEnemyPerTile, &c.maxEnemyPerTile)
                                                : std::pair(&c.minGrassPerTile, &c.maxGrassPerTile);
    (*low)[0] = min;
    (*high)[0] = max;
}

void WorldTestLevel::Place(int x, int z) {
    world.NewEntity().Get<TileNewCoordinateComponent>() = {x, z};
}

void WorldTestLevel::Remove(int x, int z) {
    world.NewEntity().Get<RemoveTileBehindComponent>() = {x, z};
}

void WorldTestLevel::Bake() {
    world.NewEntity().Get<ReadyToBakeComponent>();
}

// All nine placements share the first run. The bake request is made only afterwards, so it meets
// tiles that are already laid out, and takes effect in the second run.
void WorldTestLevel::LayOutAndPopulateBlock() {
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) Place(x, z);
    }
    group.Run();
    Bake();
    group.Run();
}

Entity WorldTestLevel::TileAt(int x, int z) {
    for (Entity tile :
         world.GetFilter<Inc<TileComponent, TileCoordinateComponent>, Exc<IsAvailable>>().Each()) {
        const auto& c = tile.Get<TileCoordinateComponent>();
        if (c.X == x && c.Z == z)
            return tile;
    }
    return {};
}

}  // namespace sixages::game
