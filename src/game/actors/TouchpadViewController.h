#pragma once
/// TouchpadViewController: turns the touch surface's pointer events into pointer components on new
/// entities of the World, one entity per event.

#include <memory>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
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
/// the next run of the World's systems sees them and then they are gone. Keys, d-pads and sticks walk the
/// same way: while the HUD has the focus (play runs, no menu or pop-up over it), a walking direction held
/// presses the surface at SteerOrigin and drags it that way; a release, or the focus going, lifts it. Main
/// thread only.
class TouchpadViewController final : public UiController<TouchpadView>,
                                     public IUiInitializable,
                                     public ITouchpadViewController,
                                     public IDisposable {
public:
    using Dependencies = di::Deps<World>;
    using Interfaces = BoundInterfaces<IUiInitializable, ITouchpadViewController, IDisposable>;
    /// How far a held direction drags from SteerOrigin. [Units: screen pixels]
    static constexpr float kSteerReach = 100.0f;

    /// Creates its entities in `world`.
    explicit TouchpadViewController(std::shared_ptr<World> world);

    /// Gives the view the three actions below and listens to the walking direction held.
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }
    void SetActive(bool active) override { _active = active; }
    /// Takes the walking direction now held (screen right +X, up +Y, zero when released).
    void OnSteer(Vector2 direction);
    /// Where a held direction presses: the middle of the surface, a fifth of its height above its bottom.
    /// [Units: screen pixels]
    Vector2 SteerOrigin() const;

    /// A new entity with PointerDragComponent: the event's position and delta. [Units: screen pixels]
    void OnDragAction(const PointerEventData& eventData);
    /// While active, a new entity with PointerDownComponent at the event's position.
    void OnPointerDownAction(const PointerEventData& eventData);
    /// While active, a new entity with PointerUpComponent at the event's position.
    void OnPointerUpAction(const PointerEventData& eventData);

protected:
    void OnHasFocus(bool inFocus) override;

private:
    /// Presses, drags or lifts so that the surface holds what is steered while the HUD has the focus.
    void Steer();

    std::shared_ptr<World> _world;
    bool _active = false;
    CompositeDisposable _disposables;
    Vector2 _steer;                   // the direction held
    std::optional<Vector2> _steerAt;  // where the steering press is, while it is down [Units: pixels]
};

}  // namespace sixages::game
