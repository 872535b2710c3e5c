/*
 * Registers the view without fields, so its actions are set from code.
 */
#include "game/actors/TouchpadView.h"

#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void TouchpadView::RegisterType() {
    ComponentRegistry::Main().Register<TouchpadView>("TouchpadView");
}

}  // namespace sixages::game
