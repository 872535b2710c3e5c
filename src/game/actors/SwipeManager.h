#pragma once
/// SwipeManager: reports mouse swipes, press to release, that go clearly up, down, left or right. No game
/// code listens to it.

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Behaviour.h"

namespace sixages {
struct InputEvent;
}

namespace sixages::game {

/// The direction of a mouse swipe.
enum class Swipe : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

/// Fed the frame's input events (an input sink does it), it measures each press of the primary mouse
/// button to its release. A swipe shorter than minSwipeLength is ignored; otherwise its unit direction
/// (x, y) names it when one component lies strictly inside (-0.5, 0.5): up or down by y, left or right by
/// x. Diagonals name nothing. Main thread only.
class SwipeManager final : public Behaviour {
public:
    /// Shortest press-to-release distance that counts. [Units: screen pixels] [Limit: >= 0]
    float minSwipeLength = 200.0f;

    /// The swipes, as they are recognised.
    Observable<Swipe> OnSwipeDetected() const { return onSwipeDetected.AsObservable(); }

    /// Takes one input event; only presses and releases of the mouse's primary button count.
    void HandleInput(const InputEvent& event);

    /// Registers the type for templates as "SwipeManager", with the field minSwipeLength.
    static void RegisterType();

private:
    void Release(Vector2 position);

    Subject<Swipe> onSwipeDetected;
    Vector2 _firstPressPos;
    Vector2 _secondPressPos;
    Vector2 _currentSwipe;
};

}  // namespace sixages::game
