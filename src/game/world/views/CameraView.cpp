/*
 * Ties the view's two private references to the names by which templates fill them.
 */
#include "game/world/views/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void CameraView::RegisterType() {
    // These strings are the template's keys, so they must change together with the templates,
    // unlike the member names.
    ComponentRegistry::Main()
        .Register<CameraView>("CameraView")
        .Field("camera", &CameraView::camera)
        .Field("postProcessVolume", &CameraView::postProcessVolume);
}

}  // namespace sixages::game
