#pragma once
/// SwipeDetector: reports finger swipes by their main direction, while the finger moves or when it lifts.
/// No game code listens to it; whoever places one sets OnSwipe.

#include <cstdint>
#include <functional>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace sixages {
struct InputEvent;
}

namespace sixages::game {

/// The main direction of a swipe.
enum class ESwipeDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

/// One swipe as SwipeDetector reports it.
struct SwipeData {
    /// The finger's latest position. [Units: screen pixels]
    Vector2 StartPosition;
    /// Where the swipe was measured from: the touch-down point or the end of the previous swipe.
    /// [Units: screen pixels]
    Vector2 EndPosition;
    ESwipeDirection Direction = ESwipeDirection::Up;
};

/// Fed the frame's input events (an input sink does it), it follows fingers (pointer ids from 1): a
/// touch-down sets both positions; a move (unless detectSwipeOnlyAfterRelease) and a lift take the new
/// position and check for a swipe. A swipe is travel beyond minDistanceForSwipe along either axis; the
/// larger axis gives the direction; after each swipe the reference moves to the finger, so a long drag
/// reports one swipe per further minDistanceForSwipe. The mouse is ignored. Main thread only.
class SwipeDetector final : public Behaviour {
public:
    /// Checks for swipes only when the finger lifts.
    bool detectSwipeOnlyAfterRelease = false;
    /// Travel along one axis needed for a swipe. [Units: screen pixels] [Limit: >= 0]
    float minDistanceForSwipe = 20.0f;
    /// Called with each swipe; does nothing until set.
    std::function<void(const SwipeData&)> OnSwipe = [](const SwipeData&) {};

    /// Takes one input event; only finger downs, moves and lifts count.
    void HandleInput(const InputEvent& event);

    /// Registers the type for templates as "SwipeDetector", with the fields detectSwipeOnlyAfterRelease
    /// and minDistanceForSwipe.
    static void RegisterType();

private:
    void DetectSwipe();
    bool SwipeDistanceCheckMet() const;
    bool IsVerticalSwipe() const;
    float VerticalMovementDistance() const;
    float HorizontalMovementDistance() const;
    void SendSwipe(ESwipeDirection direction);

    Vector2 fingerDownPosition;
    Vector2 fingerUpPosition;
};

}  // namespace sixages::game
