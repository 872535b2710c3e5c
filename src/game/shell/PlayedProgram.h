#pragma once
/// IPlayedProgram: what a program tells the autoplayer: the running game scene and the button a person
/// would press next outside play.

#include <optional>

#include "engine/core/Vector2.h"

namespace sixages {
class Context;
}  // namespace sixages

namespace sixages::game {

/// Implemented by the programs the autoplayer can drive.
class IPlayedProgram {
public:
    virtual ~IPlayedProgram() = default;
    /// The running game scene's context; null while there is none.
    virtual Context* GameContext() const = 0;
    /// The middle of the button to press next while the game does not play (the start pop-up's OK, or
    /// New game in the menu); none while there is nothing to press. [Units: pixels, origin bottom-left]
    virtual std::optional<Vector2> StartButtonPoint() const = 0;
    /// Whether the picture is hidden behind the project's opaque black screen (or the loading screen it
    /// covers), as during the middle of a scene change.
    virtual bool IsScreenCovered() const { return ProjectScreenCovered(); }

    /// Whether the project's black screen is open and fully opaque.
    static bool ProjectScreenCovered();
};

/// The middle of the start pop-up's OK while `game` shows it; none otherwise (also for null).
std::optional<Vector2> StartPopUpOkPoint(Context* game);

}  // namespace sixages::game
