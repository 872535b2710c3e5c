/*
 * Applies spawn results held in an entity's components to its linked scene object, in world space.
 */
#include "game/world/systems/EnvironmentPartSystems.h"

#include "engine/scene/Transform.h"
#include "game/simulation/components/TileComponents.h"
#include "game/world/systems/ViewAccess.h"

namespace sixages::game {

void MoveNewEnvironmentPartSystem::Execute(Entity entity) {
    LinkedView(entity).GetTransform().SetPosition(entity.Get<TargetPositionComponent>().Value);
}

void RotateNewEnvironmentPartSystem::Execute(Entity entity) {
    LinkedView(entity).GetTransform().SetRotation(
        Quaternion::Euler(entity.Get<TargetRotationComponent>().Rotation));
}

void FindNewTilePartsSystem::Execute(Entity entity) {
    Transform* parent = entity.Get<IsNewPartTileComponent>().Parent.Get();
    // A null parent must not reach SetParent, which would leave the object unparented in the
    // scene.
    if (parent == nullptr) {
        entity.Get<IsAvailable>();
        entity.Get<MoveInPoolComponent>();
        return;
    }
    // Keeping the world position lets the move run before or after this with the same result.
    LinkedView(entity).GetTransform().SetParent(parent, true);
}

}  // namespace sixages::game
