/*
 * Turns finger events into swipe callbacks by comparing two stored points: fingerUpPosition is the
 * reference that travel is measured from, and fingerDownPosition is the latest position.
 * HandleInput updates them and calls DetectSwipe, which tests the distance, picks the axis and
 * sign, and reports through SendSwipe. A touch-down has to come first, since it puts the reference
 * under the finger.
 */
#include "game/actors/SwipeDetector.h"

#include <cmath>

#include "engine/core/InputEvent.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {
namespace {

bool IsFinger(const InputEvent& event) {
    return event.pointerId != 0;
}

}  // namespace

void SwipeDetector::HandleInput(const InputEvent& event) {
    if (!IsFinger(event)) {
        return;
    }
    switch (event.kind) {
        case InputEventKind::PointerDown:
            // Both points start equal, so travel begins at zero and nothing from an earlier touch
            // counts.
            fingerUpPosition = event.position;
            fingerDownPosition = event.position;
            break;
        case InputEventKind::PointerMove:
            if (!detectSwipeOnlyAfterRelease) {
                fingerDownPosition = event.position;
                DetectSwipe();
            }
            break;
        case InputEventKind::PointerUp:
            fingerDownPosition = event.position;
            DetectSwipe();
            break;
        default:
            break;
    }
}

void SwipeDetector::DetectSwipe() {
    if (!SwipeDistanceCheckMet()) {
        return;
    }
    // With a minimum of 20, a drag from (100, 100) to (110, 125) travels 10 across and 25 up, so
    // it is reported as Up.
    if (IsVerticalSwipe()) {
        SendSwipe(fingerDownPosition.y - fingerUpPosition.y > 0 ? ESwipeDirection::Up
                                                                : ESwipeDirection::Down);
    } else {
        SendSwipe(fingerDownPosition.x - fingerUpPosition.x > 0 ? ESwipeDirection::Right
                                                                : ESwipeDirection::Left);
    }
    // Comes after SendSwipe, which still needs the old reference. Shorter moves return before this
    // line and so add up: two moves of 12 to the right report one swipe at 24.
    fingerUpPosition = fingerDownPosition;
}

bool SwipeDetector::SwipeDistanceCheckMet() const {
    // The comparison is strict, so travel of exactly minDistanceForSwipe is not yet a swipe.
    return VerticalMovementDistance() > minDistanceForSwipe ||
           HorizontalMovementDistance() > minDistanceForSwipe;
}

bool SwipeDetector::IsVerticalSwipe() const {
    // Equal travel on both axes counts as horizontal.
    return VerticalMovementDistance() > HorizontalMovementDistance();
}

float SwipeDetector::VerticalMovementDistance() const {
    return std::abs(fingerDownPosition.y - fingerUpPosition.y);
}

float SwipeDetector::HorizontalMovementDistance() const {
    return std::abs(fingerDownPosition.x - fingerUpPosition.x);
}

void SwipeDetector::SendSwipe(ESwipeDirection direction) {
    OnSwipe(SwipeData{fingerDownPosition, fingerUpPosition, direction});
}

void SwipeDetector::RegisterType() {
    ComponentRegistry::Main()
        .Register<SwipeDetector>("SwipeDetector")
        .Field("detectSwipeOnlyAfterRelease", &SwipeDetector::detectSwipeOnlyAfterRelease)
        .Field("minDistanceForSwipe", &SwipeDetector::minDistanceForSwipe);
}

}  // namespace sixages::game
