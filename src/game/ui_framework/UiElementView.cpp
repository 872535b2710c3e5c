/*
 * Takes an element's id from its scene object, so elements on one object share it.
 */
#include "game/ui_framework/UiElementView.h"

#include "engine/scene/SceneObject.h"

namespace sixages::game {

int UiElementView::Id() const {
    return GetSceneObject().InstanceId();
}

}  // namespace sixages::game
