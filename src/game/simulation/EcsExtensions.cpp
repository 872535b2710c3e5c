/*
 * Clears short-lived events and gives the simulation its shared ways to reach the stage entity and
 * entities by uid. A stage change is only a request: it is left as a component on the stage
 * entity, and the stored stage is not touched here.
 */
#include "game/simulation/EcsExtensions.h"

#include "engine/ecs/SystemGroup.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/InputComponents.h"
#include "game/simulation/components/TimerTickEventComponent.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"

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
    // Get reuses a component that is already there, so a Pause request followed by a Play request
    // before either is handled leaves only Play.
    GetGameStage(world).Get<ChangeStageComponent>().Value = value;
}

void EcsExtensions::StartPlay(World& world) {
    world.NewEntity().Get<NewStageComponent>().Value = EGameStage::Play;
    SetStage(world, EGameStage::Play);
}

// A linear scan, so its cost grows with the number of uid entities.
Entity EcsExtensions::GetEntityWithUid(World& world, Uid uid) {
    Filter& filter = world.GetFilter<Inc<UIdComponent>>();
    for (std::int32_t i = 0; i < filter.GetEntitiesCount(); ++i) {
        const Entity entity = filter.GetEntity(i);
        if (entity.Get<UIdComponent>().Value == uid) {
            return entity;
        }
    }
    return Entity();
}

}  // namespace sixages::game
