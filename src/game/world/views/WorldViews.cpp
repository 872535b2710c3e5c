/*
 * Gathers the views' separate registrations into one call, each adding its own type. A new view
 * needs a line here besides its RegisterType, or this call leaves its name unregistered.
 */
#include "game/world/views/WorldViews.h"

#include "game/world/views/CameraView.h"
#include "game/world/views/EnemyView.h"
#include "game/world/views/EnvironmentView.h"
#include "game/world/views/GrassView.h"
#include "game/world/views/PickableView.h"
#include "game/world/views/PlayerView.h"
#include "game/world/views/TileView.h"

namespace sixages::game {

void RegisterWorldViews() {
    TileView::RegisterType();
    EnvironmentView::RegisterType();
    GrassView::RegisterType();
    EnemyView::RegisterType();
    PickableView::RegisterType();
    PlayerView::RegisterType();
    CameraView::RegisterType();
}

}  // namespace sixages::game
