/*
 * Turns each click delivered to a scene object into one value on a stream, through a component
 * found or added on demand.
 */
#include "engine/ui/PointerClickTrigger.h"

#include "engine/scene/SceneObject.h"

namespace sixages {

PointerClickTrigger& PointerClickTrigger::Of(SceneObject& object) {
    if (auto* trigger = object.GetComponent<PointerClickTrigger>())
        return *trigger;
    return object.AddComponent<PointerClickTrigger>();
}

void PointerClickTrigger::OnPointerClick(PointerEventData&) {
    clicks_.OnNext(Unit{});
}

}  // namespace sixages
