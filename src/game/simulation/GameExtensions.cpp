/*
 * Builds entities from components alone; no scene object is made here. Each level factory creates
 * an entity, adds its plain data and markers, announces its kind tag through GetAndFire and ends
 * in Finish, which adds the template key and the fabric entry. The camera takes its own path: it
 * starts as a uid entity and never goes through Finish, so SpawnService finds its template by key
 * instead of by kind and level.
 */
#include "game/simulation/GameExtensions.h"

#include "game/simulation/EntityUtilities.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

Entity GameExtensions::CreateCamera(World& world) {
    Entity camera = EcsEntityCreationExt::CreateUidEntity(world);
    camera.Get<PositionComponent>().Value = {0.0f, 15.0f, 0.0f};
    camera.Get<RotationComponent>().Value = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    GetAndFire<CameraComponent>(camera);
    // Without a FabricComponent, SpawnService::Spawn looks this key up in the templates base;
    // adding one would make it ignore the key.
    GetAndFire<PrefabComponent>(camera).Value = kCameraPrefab;
    return camera;
}

namespace {

// The announced template key (empty: the fabric base decides), then the fabric entry, always last.
Entity Finish(Entity entity, EFabricsName kind, int level, const char* prefab = "") {
    // Even an empty key adds EventAddComponent<PrefabComponent>, so whatever reacts to that marker
    // also sees entities whose template comes from the fabric base.
    GameExtensions::GetAndFire<PrefabComponent>(entity).Value = prefab;
    auto& fabric = entity.Get<FabricComponent>();
    fabric.Value = kind;
    fabric.Level = level;
    return entity;
}

}  // namespace

Entity GameExtensions::CreateEnvironment(World& world, int level) {
    Entity e = world.NewEntity();
    GetAndFire<EnvironmentComponent>(e);
    // The key does not pick the template here: Finish also adds FabricComponent, so Spawn uses
    // kind and level.
    return Finish(e, EFabricsName::Environment, level, "Environment");
}

Entity GameExtensions::CreateTile(World& world, int level) {
    Entity e = world.NewEntity();
    e.Get<IsNewTileComponent>();
    e.Get<TileCoordinateComponent>() = {0, 0};
    e.Get<IsAvailable>();
    e.Get<TilesEntitiesComponent>();
    GetAndFire<TileComponent>(e);
    return Finish(e, EFabricsName::Tile, level);
}

Entity GameExtensions::CreatePickable(World& world, int level) {
    Entity e = world.NewEntity();
    e.Get<PositionComponent>();
    e.Get<RotationComponent>();
    e.Get<IsAvailable>();
    e.Get<IsNewPickableComponent>();
    GetAndFire<PickableComponent>(e);
    return Finish(e, EFabricsName::Pickable, level);
}

Entity GameExtensions::CreateGrass(World& world, int level) {
    Entity e = world.NewEntity();
    // A different type from the IsAvailable that tiles, pickables and enemies get, so a filter on
    // IsAvailable does not match new grass.
    e.Get<IsAvailableComponent>();
    GetAndFire<GrassComponent>(e);
    return Finish(e, EFabricsName::Grass, level);
}

Entity GameExtensions::CreateEnemy(World& world, int level) {
    Entity e = world.NewEntity();
    e.Get<PositionComponent>();
    e.Get<IsAvailable>();
    GetAndFire<EnemyComponent>(e);
    return Finish(e, EFabricsName::Enemy, level);
}

Entity GameExtensions::CreatePlayer(World& world, int level) {
    Entity e = world.NewEntity();
    e.Get<PlayerTargetsComponent>();
    e.Get<PlayerClassComponent>().PlayerClass = EPlayerClass::Melee;
    e.Get<IsNewPlayerComponent>();
    e.Get<PlayerLookNewTargetComponent>();
    e.Get<IsNewPlayerClassComponent>();
    GetAndFire<PlayerComponent>(e);
    return Finish(e, EFabricsName::Player, level);
}

}  // namespace sixages::game
