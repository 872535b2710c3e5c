#pragma once
/// GameProgram: the game as the program starts it until the full start-up exists: the project context,
/// the "Game" scene and its start pop-up.

#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "game/shell/PlayedProgram.h"

namespace sixages {
class Context;
}  // namespace sixages

namespace sixages::game {

/// One per run, from the first frame on; the engine's setup comes first. Construction registers the game's
/// types and installers, starts the project context (the configuration assets of `assetsRoot`, the storage
/// services, the game signals) and starts loading "Game". In the update of the frame the load completes
/// in, the "[GAME CONTEXT]" runs with its scene's installers; every IUiInitializable of it is initialised,
/// StartPopUpWindow opens on the Local layer and the touch surface is switched on; the pop-up's OK starts
/// play and opens the HUD. A "Game" scene without "[GAME CONTEXT]" throws std::runtime_error "The scene
/// "Game" has no [GAME CONTEXT]" from the update of that frame. Main thread only.
class GameProgram final : public IPlayedProgram {
public:
    /// Starts as above; throws what the configuration assets, the project's installers or the scene file
    /// throw.
    explicit GameProgram(const std::string& assetsRoot);
    /// Unloads every scene and disposes the project context.
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    /// The running game scene's context; null until the scene has loaded.
    Context* GameContext() const override { return _gameContext; }
    /// Whether the game scene runs and its stage is Play.
    bool IsPlaying() const;
    /// The screen point at the middle of the start pop-up's OK button while the pop-up is shown; none
    /// otherwise. [Units: pixels, origin bottom-left]
    std::optional<Vector2> StartButtonPoint() const override;

private:
    void RunGameScene();

    Context* _gameContext = nullptr;
};

}  // namespace sixages::game
