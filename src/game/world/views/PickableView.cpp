#include "game/world/views/PickableView.h"

#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void PickableView::RegisterType() {
    ComponentRegistry::Main().Register<PickableView>("PickableView");
}

}  // namespace sixages::game
