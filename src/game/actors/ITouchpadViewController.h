#pragma once
/// ITouchpadViewController: what the game scene's start-up sees of the touch surface: switching it on.

namespace sixages::game {

/// The touch surface's switch for presses and releases.
class ITouchpadViewController {
public:
    virtual ~ITouchpadViewController() = default;
    /// Whether pointer-down and pointer-up events reach the World; drags reach it either way.
    virtual void SetActive(bool active) = 0;
};

}  // namespace sixages::game
