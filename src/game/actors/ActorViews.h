#pragma once
/// ActorViews: the actors' behaviours that templates name.

namespace sixages::game {

/// Registers TouchpadView, JoystickView, SwipeDetector and SwipeManager with the component registry under
/// their class names, and the animation callbacks (RegisterAnimationCallbacks). Call once, after the
/// engine's setup.
void RegisterActorViews();

}  // namespace sixages::game
