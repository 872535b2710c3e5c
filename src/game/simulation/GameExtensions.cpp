#include "game/simulation/GameExtensions.h"

#include "game/simulation/EntityUtilities.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/PlacementComponents.h"

namespace sixages::game {

Entity GameExtensions::CreateCamera(World& world) {
    Entity camera = EcsEntityCreationExt::CreateUidEntity(world);
    camera.Get<PositionComponent>().Value = {0.0f, 15.0f, 0.0f};
    camera.Get<RotationComponent>().Value = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    GetAndFire<CameraComponent>(camera);
    GetAndFire<PrefabComponent>(camera).Value = "MainCamera";
    return camera;
}

}  // namespace sixages::game
