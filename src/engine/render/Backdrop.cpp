// The far ground and the sky are drawn as meshes rather than left to the clear colour, so no screen shape
// and no camera angle ever shows the void behind the streamed tiles; keeping them under the camera lets a
// fixed size serve however far the player walks.
#include "engine/render/Backdrop.h"

#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace sixages {

void Backdrop::LateUpdate() {
    for (const Camera* camera : ActiveList<Camera>::Items()) {
        if (InCullingMask(*this, camera->CullingMask())) {
            Transform& transform = GetTransform();
            const Vector3 eye = camera->GetTransform().Position();
            transform.SetPosition({eye.x, transform.Position().y, eye.z});
            return;
        }
    }
}

}  // namespace sixages
