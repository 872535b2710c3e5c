/*
 * Binds three template keys to the tile's private members; "tileColliders" fills a vector, so that
 * one key takes several paths.
 */
#include "game/world/views/TileView.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void TileView::RegisterType() {
    ComponentRegistry::Main()
        .Register<TileView>("TileView")
        .Field("mesh", &TileView::mesh)
        .Field("tileColliders", &TileView::tileColliders)
        .Field("models", &TileView::models);
}

}  // namespace sixages::game
