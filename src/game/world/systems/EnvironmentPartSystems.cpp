#include "game/world/systems/EnvironmentPartSystems.h"

#include "engine/scene/Transform.h"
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
    LinkedView(entity).GetTransform().SetParent(entity.Get<IsNewPartTileComponent>().Parent.Get(), true);
}

}  // namespace sixages::game
