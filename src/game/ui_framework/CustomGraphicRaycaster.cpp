/*
 * Runs the engine's raycast, then removes from the shared result list only hits that this call
 * appended: all of them, or those whose object is not in the filter.
 */
#include "game/ui_framework/CustomGraphicRaycaster.h"

#include <algorithm>

namespace sixages::game {

void CustomGraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const auto own = static_cast<std::ptrdiff_t>(results.size());
    GraphicRaycaster::Raycast(eventData, results);
    if (_blockAll) {
        results.erase(results.begin() + own, results.end());
        return;
    }
    if (_filter.empty()) {
        return;
    }
    const auto dropped =
        std::remove_if(results.begin() + own, results.end(), [this](const RaycastResult& hit) {
            // Once a filter is set, a hit whose object is gone is dropped too.
            const SceneObject* object = hit.gameObject.Get();
            return object == nullptr || std::ranges::find(_filter, object->InstanceId()) == _filter.end();
        });
    results.erase(dropped, results.end());
}

void CustomGraphicRaycaster::SetFilter(std::span<const int> ids) {
    // Adds to the ids already held; DropFilter empties them.
    _filter.insert(_filter.end(), ids.begin(), ids.end());
}

}  // namespace sixages::game
