#include "game/screens/hud/ResourceView.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace sixages::game {

void ResourceView::RegisterType() {
    auto builder = ComponentRegistry::Main().Register<ResourceView>("ResourceView");
    builder.Field("amountResourceText", &ResourceView::amountResourceText)
        .Field("killedEnemiesText", &ResourceView::killedEnemiesText);
    AddIconFields(builder);
}

}  // namespace sixages::game
