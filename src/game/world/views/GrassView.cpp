/*
 * Offers the grass view to templates by type name alone, without fields.
 */
#include "game/world/views/GrassView.h"

#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void GrassView::RegisterType() {
    ComponentRegistry::Main().Register<GrassView>("GrassView");
}

}  // namespace sixages::game
