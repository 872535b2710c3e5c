/*
 * Ties the template's field names to the view's references; the icon fields come from the
 * LevelIconView base but are bound here too, under this type's own registration.
 */
#include "game/screens/hud/ResourceView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace sixages::game {

void ResourceView::RegisterType() {
    ComponentRegistry::Main()
        .Register<ResourceView>("ResourceView")
        .Field("amountResourceText", &ResourceView::amountResourceText)
        .Field("killedEnemiesText", &ResourceView::killedEnemiesText)
        .Field("resourceIcon", &ResourceView::resourceIcon)
        .Field("icons", &ResourceView::icons);
}

}  // namespace sixages::game
