// The random draws happen in a fixed order per tile, so a seeded run repeats itself: pickable count, then
// per pickable its position tries and its yaw; enemy count, then per enemy its position tries; grass count,
// then per tuft its x and z offsets and its yaw. A kind with a count of 0 draws nothing more.
// Taking an entity removes its IsAvailable, which takes it out of its pool Filter at once, so the next
// "first pooled entity" is another one.
#include "game/world/systems/SpawnEnvironmentSystem.h"

#include <functional>

#include <string>
#include <utility>

#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/world/config/GameConfig.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/TileView.h"

namespace sixages::game {
namespace {

constexpr int kPositionTries = 3;
constexpr float kSearchDistance = 50.0f;
constexpr float kProbeHeight = 1.0f;
constexpr float kGrassTilt = -90.0f;

int DrawCount(const std::vector<int>& minimum, const std::vector<int>& maximum, int level) {
    return Random::Range(minimum.at(level), maximum.at(level));
}

float DrawYaw() {
    return static_cast<float>(Random::Range(0, 180));
}

bool HasPooled(Filter& pool, const char* kind) {
    if (pool.IsEmpty()) {
        Log::Error(std::string("[SpawnEnvironmentSystem] The ") + kind + " pool is empty");
        return false;
    }
    return true;
}

// Takes the pool's first entity into play under the tile, bound for `position`.
Entity HandOut(Filter& pool, const TileView& tile, Vector3 position, std::vector<Entity>& placed) {
    const Entity entity = pool.GetEntity(0);
    entity.Del<IsAvailable>();
    entity.Get<IsNewPartTileComponent>().Parent = Ref<Transform>(tile.GetTransform());
    entity.Get<TargetPositionComponent>().Value = position;
    placed.push_back(entity);
    return entity;
}

}  // namespace

SpawnEnvironmentSystem::SpawnEnvironmentSystem(std::shared_ptr<IGameConfig> gameConfig)
    : _gameConfig(std::move(gameConfig)) {}

void SpawnEnvironmentSystem::Run() {
    for (Entity tile : _tiles->Each()) {
        Populate(tile);
    }
}

void SpawnEnvironmentSystem::Populate(Entity tile) {
    const ProfileScope scope("populate tiles");
    auto& contents = tile.Get<TilesEntitiesComponent>();
    contents = TilesEntitiesComponent{};
    const TileView& view = LinkedView<TileView>(tile);
    const Vector3 half = view.GetMesh().GetBounds().extents;
    const int level = FirstEntity(*_level, "EvolutionLevelComponent").Get<EvolutionLevelComponent>().Level;
    const EnvironmentConfig& config = _gameConfig->GetEnvironmentConfig();
    PlaceOnSurface(*_pickables, "pickable", view, half,
                   DrawCount(config.minPickablePerTile, config.maxPickablePerTile, level), contents.Pickable,
                   [](Entity pickable) {
                       pickable.Get<TargetRotationComponent>().Rotation = {0.0f, DrawYaw(), 0.0f};
                   });
    PlaceOnSurface(*_enemies, "enemy", view, half,
                   DrawCount(config.minEnemyPerTile, config.maxEnemyPerTile, level), contents.Enemies,
                   [](Entity enemy) { enemy.Get<IsNewEnemyComponent>(); });
    PlaceGrass(view, half, DrawCount(config.minGrassPerTile, config.maxGrassPerTile, level), contents.Grass);
    tile.Del<TileBakedComponent>();
    tile.Del<SpawnEnvironmentComponent>();
}

void SpawnEnvironmentSystem::PlaceOnSurface(Filter& pool, const char* kind, const TileView& tile,
                                            Vector3 half, int count, std::vector<Entity>& placed,
                                            const std::function<void(Entity)>& finish) {
    for (int i = 0; i < count && HasPooled(pool, kind); ++i) {
        Vector3 position;
        if (!GetRandomPosition(tile.GetTransform().Position(), half.x, half.z, position)) {
            continue;
        }
        finish(HandOut(pool, tile, position, placed));
    }
}

void SpawnEnvironmentSystem::PlaceGrass(const TileView& tile, Vector3 half, int count,
                                        std::vector<Entity>& placed) {
    for (int i = 0; i < count && HasPooled(*_grasss, "grass"); ++i) {
        const float dx = Random::Range(-half.x, half.x);
        const float dz = Random::Range(-half.z, half.z);
        const Vector3 p = tile.GetTransform().Position();
        const Entity grass = HandOut(*_grasss, tile, {p.x + dx, p.y, p.z + dz}, placed);
        grass.Get<TargetRotationComponent>().Rotation = {kGrassTilt, DrawYaw(), 0.0f};
    }
}

bool SpawnEnvironmentSystem::GetRandomPosition(Vector3 spawnPosition, float halfX, float halfZ,
                                               Vector3& position) {
    for (int attempt = 0; attempt < kPositionTries; ++attempt) {
        const float rx = Random::Range(-halfX, halfX);
        const float rz = Random::Range(-halfZ, halfZ);
        const Vector3 probe{spawnPosition.x + rx, spawnPosition.y + kProbeHeight, spawnPosition.z + rz};
        if (const auto found = NavMesh::SamplePosition(probe, kSearchDistance, NavMesh::AllAreas)) {
            position = *found;
            return true;
        }
    }
    position = Vector3::Zero();
    return false;
}

}  // namespace sixages::game
