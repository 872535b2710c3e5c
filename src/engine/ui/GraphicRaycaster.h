#pragma once
/// GraphicRaycaster: finds the graphics of its canvas under a pointer, for the event system.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventData.h"

namespace sixages {

class Canvas;

/// Put beside a Canvas: while it runs, the raycast-target graphics that belong to that canvas can be hit (a
/// nested canvas needs a raycaster of its own). Derive to filter or block the hits.
class GraphicRaycaster : public Behaviour {
public:
    /// Appends a result for each graphic of its canvas hit at `eventData.position` (see Graphic::IsHitBy),
    /// in no particular order; the event system sorts them by depth.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    /// The canvas on its object; null when none runs there.
    Canvas* GetCanvas() const;
    /// Every running raycaster, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sixages
