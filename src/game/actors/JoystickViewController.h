#pragma once
/// JoystickViewController: has the joystick view follow SignalJoystick.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/actors/JoystickView.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"

namespace sixages {
class SignalBus;
}

namespace sixages::game {

/// Initialised by its context; from then on every SignalJoystick goes to the view's UpdateJoystick until
/// the view's scene object is destroyed.
class JoystickViewController final : public UiController<JoystickView>, public IInitializable {
public:
    using Dependencies = di::Deps<SignalBus>;
    using Interfaces = BoundInterfaces<IInitializable>;

    /// Listens on `signalBus`, where SignalJoystick must be declared (here or on a parent bus).
    explicit JoystickViewController(std::shared_ptr<SignalBus> signalBus);

    /// Subscribes the view to SignalJoystick, for the life of its scene object.
    void Initialize() override;

private:
    std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace sixages::game
