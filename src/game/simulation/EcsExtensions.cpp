#include "game/simulation/EcsExtensions.h"

#include "engine/ecs/SystemGroup.h"
#include "game/simulation/components/InputComponents.h"
#include "game/simulation/components/TimerTickEventComponent.h"

namespace sixages::game {

void EcsExtensions::DeclareOneFrameEvents(SystemGroup& systems) {
    systems.OneFrame<TimerTickEventComponent>()
        .OneFrame<PointerUpComponent>()
        .OneFrame<PointerDragComponent>()
        .OneFrame<PointerDownComponent>();
}

}  // namespace sixages::game
