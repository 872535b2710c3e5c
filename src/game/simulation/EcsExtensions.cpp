#include "game/simulation/EcsExtensions.h"

#include "engine/ecs/SystemGroup.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/InputComponents.h"
#include "game/simulation/components/TimerTickEventComponent.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

void EcsExtensions::DeclareOneFrameEvents(SystemGroup& systems) {
    systems.OneFrame<TimerTickEventComponent>()
        .OneFrame<PointerUpComponent>()
        .OneFrame<PointerDragComponent>()
        .OneFrame<PointerDownComponent>();
}

Entity EcsExtensions::GetGameStage(World& world) {
    return world.GetFilter<Inc<GameStageComponent>>().GetEntity(0);
}

void EcsExtensions::SetStage(World& world, EGameStage value) {
    GetGameStage(world).Get<ChangeStageComponent>().Value = value;
}

}  // namespace sixages::game
