// The canvases' cameras draw no layer (their templates say so): the UI draws over the screen whatever the
// cameras do, so these cameras give the scene's UI its place in the camera order without drawing the world
// a second time.
#include "game/screens/CanvasCamera.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace sixages::game {

Camera& FirstCamera(SceneObject& canvas) {
    Camera* camera = canvas.GetComponentInChildren<Camera>(true);
    if (camera == nullptr) {
        throw std::runtime_error("The canvas " + canvas.Name() + " has no camera");
    }
    return *camera;
}

}  // namespace sixages::game
