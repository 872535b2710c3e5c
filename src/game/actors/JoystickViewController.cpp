/*
 * Links the signal bus to the joystick view with a single subscription.
 */
#include "game/actors/JoystickViewController.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/AddTo.h"
#include "game/simulation/signals/GameSignals.h"

namespace sixages::game {

JoystickViewController::JoystickViewController(std::shared_ptr<SignalBus> signalBus)
    : _signalBus(std::move(signalBus)) {}

void JoystickViewController::Initialize() {
    // The callback holds its own copy of View, not this, so it does not depend on the controller's
    // lifetime.
    AddTo(_signalBus->GetStream<SignalJoystick>().Subscribe(
              [view = View](const SignalJoystick& signal) { view->UpdateJoystick(signal); }),
          *View);
}

}  // namespace sixages::game
