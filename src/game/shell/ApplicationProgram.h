#pragma once
/// ApplicationProgram: the game as a player starts it: the project context, the splash scene, then the menu.

#include <optional>
#include <string>

#include "game/shell/PlayedProgram.h"

namespace sixages::game {

/// One per run, from the first frame on; the engine's setup comes first. Construction registers the
/// game's types and installers, starts the application's project context and starts loading
/// "SplashScene", whose context starts by itself, opens the splash and asks for "MainMenu". Main thread only.
class ApplicationProgram final : public IPlayedProgram {
public:
    /// Starts as above; throws what the configuration assets, the installers or the scene files throw.
    explicit ApplicationProgram(const std::string& assetsRoot);
    /// Unloads every scene, disposes the project context and switches analytics off.
    ~ApplicationProgram();
    ApplicationProgram(const ApplicationProgram&) = delete;
    ApplicationProgram& operator=(const ApplicationProgram&) = delete;

    /// Registers every template type and installer the application's scenes name; idempotent.
    static void RegisterTypes();

    /// The "[GAME CONTEXT]" while the game scene runs; null otherwise.
    Context* GameContext() const override;
    /// While the menu shows and no scene change covers it: New game, or Yes when it asks first; else the
    /// start pop-up's OK while that shows; none otherwise.
    std::optional<Vector2> StartButtonPoint() const override;
};

}  // namespace sixages::game
