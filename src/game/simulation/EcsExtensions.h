#pragma once
/// Game-wide SystemGroup declarations.

#include "engine/ecs/Entity.h"
#include "game/simulation/EGameStage.h"
#include "game/simulation/Uid.h"

namespace sixages {
class SystemGroup;
class World;
}  // namespace sixages

namespace sixages::game {

/// Extensions of the SystemGroup for the game.
struct EcsExtensions {
    /// Appends the removal steps of the four one-frame components, in this order: TimerTickEventComponent,
    /// PointerUpComponent, PointerDragComponent, PointerDownComponent.
    static void DeclareOneFrameEvents(SystemGroup& systems);
    /// The stage entity: the first entity of the World's GameStageComponent Filter (created if needed).
    /// [Limit: the stage entity exists]
    static Entity GetGameStage(World& world);
    /// Requests a stage change: get-or-add ChangeStageComponent on the stage entity with `value`.
    static void SetStage(World& world, EGameStage value);
    /// What the start pop-up's OK does for the stage: an event entity with NewStageComponent = Play, then
    /// SetStage(Play). The next run starts the intro and the stage becomes Play.
    static void StartPlay(World& world);
    /// The first entity, in the order of the World's UIdComponent Filter, with this uid; the null entity if
    /// none.
    static Entity GetEntityWithUid(World& world, Uid uid);
};

}  // namespace sixages::game
