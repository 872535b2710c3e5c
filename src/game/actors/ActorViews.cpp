/*
 * Gathers the registrations of the actors' behaviours in one call; each view registers itself, so
 * a new one needs a line here.
 */
#include "game/actors/ActorViews.h"

#include "game/actors/AnimationCallbacks.h"
#include "game/actors/JoystickView.h"
#include "game/actors/SwipeDetector.h"
#include "game/actors/SwipeManager.h"
#include "game/actors/TouchpadView.h"

namespace sixages::game {

void RegisterActorViews() {
    TouchpadView::RegisterType();
    JoystickView::RegisterType();
    SwipeDetector::RegisterType();
    SwipeManager::RegisterType();
    RegisterAnimationCallbacks();
}

}  // namespace sixages::game
