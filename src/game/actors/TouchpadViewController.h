#pragma once
/// TouchpadViewController: turns the touch surface's pointer events into pointer components on new
/// entities of the World, one entity per event.

#include <memory>

#include "engine/di/Deps.h"
#include "game/actors/ITouchpadViewController.h"
#include "game/actors/IUiInitializable.h"
#include "game/actors/TouchpadView.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"

namespace sixages {
class World;
}

namespace sixages::game {

/// Drags always become PointerDragComponent entities; presses and releases become PointerDownComponent and
/// PointerUpComponent entities only once SetActive(true) has been called. The components are one-frame:
/// the next run of the World's systems sees them and then they are gone. Main thread only.
class TouchpadViewController final : public UiController<TouchpadView>,
                                     public IUiInitializable,
                                     public ITouchpadViewController {
public:
    using Dependencies = di::Deps<World>;
    using Interfaces = BoundInterfaces<IUiInitializable, ITouchpadViewController>;

    /// Creates its entities in `world`.
    explicit TouchpadViewController(std::shared_ptr<World> world);

    /// Gives the view the three actions below.
    void Initialize() override;
    void SetActive(bool active) override { _active = active; }

    /// A new entity with PointerDragComponent: the event's position and delta. [Units: screen pixels]
    void OnDragAction(const PointerEventData& eventData);
    /// While active, a new entity with PointerDownComponent at the event's position.
    void OnPointerDownAction(const PointerEventData& eventData);
    /// While active, a new entity with PointerUpComponent at the event's position.
    void OnPointerUpAction(const PointerEventData& eventData);

private:
    std::shared_ptr<World> _world;
    bool _active = false;
};

}  // namespace sixages::game
