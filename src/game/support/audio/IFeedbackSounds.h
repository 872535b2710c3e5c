#pragma once
/// IFeedbackSounds: the sounds of the game's answers to the player that the screens ask for; the game's
/// sound listener plays them.

namespace sixages::game {

/// Called on the main thread.
class IFeedbackSounds {
public:
    virtual ~IFeedbackSounds() = default;
    /// A quest counter has reached its target.
    virtual void QuestTargetReached() = 0;
    /// The running game has been saved.
    virtual void GameSaved() = 0;
};

}  // namespace sixages::game
