/*
 * Measures a primary-button press to its release and publishes at most one direction for it.
 * HandleInput stores the press point; Release subtracts it from the release point, drops short
 * swipes and sorts the unit vector into four cones. The press must come first, because Release
 * measures from whichever point was stored last.
 */
#include "game/actors/SwipeManager.h"

#include "engine/core/InputEvent.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {
namespace {

// Half the width of each direction's cone, as a component of the unit swipe.
constexpr float kConeHalfWidth = 0.5f;

bool IsPrimaryMouse(const InputEvent& event) {
    return event.pointerId == 0 && event.button == 0;
}

// A component of 0.5 is the sine of 30 degrees, so each cone reaches 30 degrees to either side of
// its axis and no two overlap.
bool Inside(float value) {
    return value > -kConeHalfWidth && value < kConeHalfWidth;
}

}  // namespace

void SwipeManager::HandleInput(const InputEvent& event) {
    if (!IsPrimaryMouse(event)) {
        return;
    }
    if (event.kind == InputEventKind::PointerDown) {
        _firstPressPos = event.position;
    } else if (event.kind == InputEventKind::PointerUp) {
        Release(event.position);
    }
}

void SwipeManager::Release(Vector2 position) {
    _secondPressPos = position;
    _currentSwipe = _secondPressPos - _firstPressPos;
    if (_currentSwipe.Magnitude() < minSwipeLength) {
        return;
    }
    const Vector2 unit = _currentSwipe.Normalized();
    // A swipe of (60, 240) has the unit vector (0.24, 0.97) and gives Up; (200, 200) gives (0.71,
    // 0.71), which fits no branch.
    if (unit.y > 0 && Inside(unit.x)) {
        onSwipeDetected.OnNext(Swipe::Up);
    } else if (unit.y < 0 && Inside(unit.x)) {
        onSwipeDetected.OnNext(Swipe::Down);
    } else if (Inside(unit.y) && unit.x < 0) {
        onSwipeDetected.OnNext(Swipe::Left);
    } else if (Inside(unit.y) && unit.x > 0) {
        onSwipeDetected.OnNext(Swipe::Right);
    }
}

void SwipeManager::RegisterType() {
    ComponentRegistry::Main()
        .Register<SwipeManager>("SwipeManager")
        .Field("minSwipeLength", &SwipeManager::minSwipeLength);
}

}  // namespace sixages::game
