// Streaming never creates or destroys scene objects: tiles and what stands on them are pooled per level,
// moved, and switched on and off (models active or not, colliders enabled or not). A pooled tile keeps
// its trigger subscriptions; its disabled colliders report nothing.
// A tile in the pool is hidden: its models and ground inactive and its colliders off, from the run in which
// it is hung under the environment until it is laid out.
// A removed tile goes straight to the parking place instead of waiting there for the pool system's next
// run: the bake later in the same run collects the ground of every tile under the environment, and a
// returned ground left in play (at the origin, say) would add walkable surface where no tile is laid out.
// A tile can go back in the run right after its population, before the hand-off to its parent has run
// (that step comes late in the run): what returns to the pool drops that pending hand-off, or it would be
// hung under the pooled tile, travel with it to its next cell and be destroyed with it at the evolution.
#include "game/world/systems/TileSystems.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/world/FindCoordinateExtension.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/EnemyView.h"
#include "game/world/views/EnvironmentView.h"
#include "game/world/views/TileView.h"

namespace sixages::game {
namespace {

// The ground goes too: a pooled tile's ground, parked far away, would add a walkable island to the surface.
void SetShown(const TileView& view, bool shown) {
    view.Models().SetActive(shown);
    view.GetMesh().GetSceneObject().SetActive(shown);
    for (const Ref<Collider>& collider : view.TileColliders()) {
        collider->SetEnabled(shown);
    }
}

// Detached, the entity's object keeps its world position; an entity already pooled is only detached again.
void ReturnToPool(Entity entity) {
    LinkedView(entity).GetTransform().SetParent(nullptr, true);
    entity.Del<IsNewPartTileComponent>();
    entity.Get<IsAvailable>();
}

void SwitchOffEnemy(Entity enemy) {
    const EnemyView& view = LinkedView<EnemyView>(enemy);
    view.GetMesh().SetEnabled(false);
    view.BodyCollider().SetEnabled(false);
    view.GetNavMeshAgent().SetEnabled(false);
    view.TriggerCollider().SetEnabled(false);
}

}  // namespace

void TileCollisionSubscriberSystem::Execute(Entity entity) {
    World* world = &*_world;
    const auto recentre = [world, entity](const Ref<Collider>&) {
        FindCoordinateExtension::ChangeGrid(*world, entity.Get<TileCoordinateComponent>());
    };
    for (const Ref<Collider>& collider : LinkedView<TileView>(entity).TileColliders()) {
        AddTo(collider->OnTriggerEnter().Subscribe(recentre), *collider);
    }
}

void FindNewTilesSystem::Execute(Entity entity) {
    Transform& environment = LinkedView(FirstEntity(*_environment, "EnvironmentComponent")).GetTransform();
    LinkedView(entity).GetTransform().SetParent(&environment, true);
    if (entity.Has<IsAvailable>()) {
        SetShown(LinkedView<TileView>(entity), false);
    }
}

bool MoveTileSystem::IsLaidOut(const TileNewCoordinateComponent& cell) {
    const TileCoordinateComponent wanted{cell.X, cell.Z};
    for (Entity tile : _existTile->Each()) {
        if (tile.Get<TileCoordinateComponent>() == wanted) {
            return true;
        }
    }
    return false;
}

void MoveTileSystem::Execute(Entity entity) {
    const auto cell = entity.Get<TileNewCoordinateComponent>();
    if (IsLaidOut(cell)) {
        return;
    }
    if (_availableTiles->IsEmpty()) {
        Log::Error("[MoveTileSystem] No pooled tile left for cell (" + std::to_string(cell.X) + ", " +
                   std::to_string(cell.Z) + ")");
        return;
    }
    const Entity tile = _availableTiles->GetEntity(0);
    tile.Get<TileCoordinateComponent>() = {cell.X, cell.Z};
    const TileView& view = LinkedView<TileView>(tile);
    const Vector3 size = view.GetMesh().GetBounds().Size();
    view.GetTransform().SetPosition({size.x * cell.X, 0.0f, size.z * cell.Z});
    SetShown(view, true);
    tile.Get<SpawnEnvironmentComponent>();
    tile.Del<IsAvailable>();
}

void RemoveTileSystem::Execute(Entity entity) {
    const auto cell = entity.Get<RemoveTileBehindComponent>();
    for (Entity tile : _tiles->Each()) {
        auto& coordinate = tile.Get<TileCoordinateComponent>();
        if (coordinate != TileCoordinateComponent{cell.X, cell.Z}) {
            continue;
        }
        tile.Del<TileBakedComponent>();
        coordinate = kPooledCoordinate;
        ClearIncludedEntities(tile.Get<TilesEntitiesComponent>());
        const TileView& view = LinkedView<TileView>(tile);
        view.GetTransform().SetPosition(kParkingPosition);
        SetShown(view, false);
        tile.Get<IsAvailable>();
    }
}

void RemoveTileSystem::ClearIncludedEntities(TilesEntitiesComponent& tileEntities) {
    for (Entity enemy : tileEntities.Enemies) {
        SwitchOffEnemy(enemy);
        ReturnToPool(enemy);
        enemy.Get<MoveInPoolComponent>();
    }
    for (Entity grass : tileEntities.Grass) {
        ReturnToPool(grass);
    }
    for (Entity pickable : tileEntities.Pickable) {
        ReturnToPool(pickable);
    }
    tileEntities.Enemies.clear();
    tileEntities.Grass.clear();
    tileEntities.Pickable.clear();
}

void BakeNavMeshSystem::Run() {
    for (Entity request : _ready->Each()) {
        LinkedView<EnvironmentView>(FirstEntity(*_environment, "EnvironmentComponent"))
            .Surface()
            .BuildNavMesh();
        for (Entity tile : _tiles->Each()) {
            tile.Get<TileBakedComponent>();
        }
        request.Destroy();
    }
}

}  // namespace sixages::game
