// The depth of a hit is its place in the draw order of all canvases, so hits of different raycasters
// compare directly: the highest depth is the graphic drawn on top.
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/ActiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Hierarchy.h"

namespace sixages {
void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        return;
    }
    const auto graphics = GraphicsInDrawOrder();
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        const Graphic& graphic = *graphics[depth];
        if (graphic.GetCanvas() == canvas && graphic.IsHitBy(eventData.position)) {
            results.push_back({Ref<SceneObject>(graphic.GetSceneObject()), this, static_cast<int>(depth),
                               eventData.position});
        }
    }
}

Canvas* GraphicRaycaster::GetCanvas() const {
    return RunningComponent<Canvas>(GetSceneObject());
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::Enabled() {
    return ActiveList<GraphicRaycaster>::Items();
}

void GraphicRaycaster::OnEnable() {
    ActiveList<GraphicRaycaster>::Add(this);
}

void GraphicRaycaster::OnDisable() {
    ActiveList<GraphicRaycaster>::Remove(this);
}

}  // namespace sixages
