/*
 * Flattens the UI into one back-to-front list by sorting the canvases that head their own group,
 * then walking each one's objects depth first. Every such canvas starts its own walk, so a walk
 * stops wherever another one begins.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Hierarchy.h"

namespace sixages {
namespace {

bool SortsApart(const SceneObject& object) {
    const Canvas* canvas = RunningComponent<Canvas>(object);
    return canvas != nullptr && &canvas->SortingCanvas() == canvas;
}

void Collect(const SceneObject& object, std::vector<Graphic*>& out) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            out.push_back(graphic);
        }
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const SceneObject& child = transform.GetChild(i).GetSceneObject();
        // Without the SortsApart test a nested sorting canvas's graphics would be listed twice,
        // once here and once from its own entry in `sorting`.
        if (child.ActiveInHierarchy() && !SortsApart(child)) {
            Collect(child, out);
        }
    }
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<const Canvas*> sorting;
    for (const Canvas* canvas : Canvas::Enabled()) {
        if (&canvas->SortingCanvas() == canvas) {
            sorting.push_back(canvas);
        }
    }
    // Stability matters: orders 1, 0, 1 become 0, 1, 1 with the two equal canvases still in
    // Canvas::Enabled() order.
    std::ranges::stable_sort(sorting, {}, &Canvas::SortingOrder);
    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : sorting) {
        Collect(canvas->GetSceneObject(), graphics);
    }
    return graphics;
}

}  // namespace sixages
