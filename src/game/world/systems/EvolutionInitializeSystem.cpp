// 15 tiles cover the 3 x 3 block plus a diagonal step, which takes its five new tiles before it returns the
// five it leaves. A tile takes fewer entities of a kind than the per-tile maximum, so pools of ten times that
// maximum outlast nine laid-out tiles.
// Every pooled entity is marked to be parked once, so its scene object leaves the origin in the run after
// it appears there.
// A restored game's player place waits on the evolution entity; the first level built after the restore
// takes it, so later evolutions start at the origin again.
#include "game/world/systems/EvolutionInitializeSystem.h"

#include <utility>

#include "engine/core/FrameProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "game/simulation/GameExtensions.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/world/FindCoordinateExtension.h"
#include "game/world/config/GameConfig.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/CameraView.h"

namespace sixages::game {
namespace {

constexpr int kTileCount = 15;
constexpr int kPoolPerTileMaximum = 10;

// Creates `count` entities with `create` and pools each; a count of 0 or less creates none.
template <class Create>
void CreatePooled(World& world, int level, int count, Create create) {
    for (int i = 0; i < count; ++i) {
        const Entity entity = create(world, level);
        entity.Get<IsAvailable>();
        entity.Get<MoveInPoolComponent>();
    }
}

}  // namespace

EvolutionInitializeSystem::EvolutionInitializeSystem(
    std::shared_ptr<IGameConfig> gameConfig,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> commonData)
    : _gameConfig(std::move(gameConfig)), _commonData(std::move(commonData)) {}

void EvolutionInitializeSystem::Execute(Entity) {
    const ProfileScope scope("level build");
    const std::shared_ptr<CommonPlayerData> commonPlayerData = _commonData->GetData();
    const int level = commonPlayerData->CurrentLevel;
    const Entity evolution = FirstEntity(*_level, "EvolutionLevelComponent");
    evolution.Get<EvolutionLevelComponent>().Level = level;
    GameExtensions::CreateEnvironment(*_world, level);
    CreateTiles(level);
    CreatePickableAndGrass(level);
    CreateEnemies(level);
    const Entity player = GameExtensions::CreatePlayer(*_world, level);
    const Entity camera = FirstEntity(*_camera, "CameraComponent");
    camera.Get<CameraChangePlayerComponent>();
    LinkedView<CameraView>(camera).PostProcessVolume().SetProfile(
        _gameConfig->GetEnvironmentConfig().post.at(level));
    LayFirstBlock(evolution, player);
}

void EvolutionInitializeSystem::LayFirstBlock(Entity evolution, Entity player) {
    if (!evolution.Has<PlayerPlaceComponent>()) {
        FindCoordinateExtension::NewGrid(*_world);
        return;
    }
    const PlayerPlace place = evolution.Get<PlayerPlaceComponent>().Value;
    evolution.Del<PlayerPlaceComponent>();
    player.Get<PlayerPlaceComponent>().Value = place;
    FindCoordinateExtension::NewGrid(*_world, place.Tile);
}

void EvolutionInitializeSystem::CreateTiles(int currentLevel) {
    for (int i = 0; i < kTileCount; ++i) {
        const Entity tile = GameExtensions::CreateTile(*_world, currentLevel);
        tile.Get<MoveInPoolComponent>();
        tile.Get<TileCoordinateComponent>() = kPooledCoordinate;
    }
}

void EvolutionInitializeSystem::CreatePickableAndGrass(int currentLevel) {
    const int pickables = _gameConfig->GetEnvironmentConfig().maxPickablePerTile.at(currentLevel);
    CreatePooled(*_world, currentLevel, pickables * kPoolPerTileMaximum, &GameExtensions::CreatePickable);
    const int grass = _gameConfig->GetEnvironmentConfig().maxGrassPerTile.at(currentLevel);
    CreatePooled(*_world, currentLevel, grass * kPoolPerTileMaximum, &GameExtensions::CreateGrass);
}

void EvolutionInitializeSystem::CreateEnemies(int currentLevel) {
    const int enemies = _gameConfig->GetEnvironmentConfig().maxEnemyPerTile.at(currentLevel);
    CreatePooled(*_world, currentLevel, enemies * kPoolPerTileMaximum, &GameExtensions::CreateEnemy);
}

}  // namespace sixages::game
