#pragma once
/// PointerClickTrigger: the pointer clicks on a scene object as a stream, for listeners that are not the
/// object's own behaviours.

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace sixages {

class SceneObject;

/// Raises Clicks on every pointer click the event system delivers to its object, beside the object's
/// other click handlers. Its stream ends with the object.
class PointerClickTrigger final : public Behaviour, public IPointerClickHandler {
public:
    /// The trigger of `object`, added on first use.
    static PointerClickTrigger& Of(SceneObject& object);

    /// One value per click, during the click.
    Observable<Unit> Clicks() const { return clicks_.AsObservable(); }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Subject<Unit> clicks_;
};

}  // namespace sixages
