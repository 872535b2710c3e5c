#pragma once
/// IUiInitializable: the role of the game scene's UI objects that its start-up initialises itself, before
/// it opens the first window.

namespace sixages::game {

/// Initialised once by the game scene's start-up, in the order the container lists them.
class IUiInitializable {
public:
    virtual ~IUiInitializable() = default;
    /// Sets the object up; called once.
    virtual void Initialize() = 0;
};

}  // namespace sixages::game
