#pragma once
/// GameSetup: the process-wide start of the game: its template types and installers, and the
/// configuration assets bound in the project context.

#include <string>

namespace sixages {
class Container;
class Context;
class FrameLoop;
class SceneContext;
}  // namespace sixages

namespace sixages::game {

/// Registers the game's view types with the component registry and the game scene's installers by the
/// names the scene files use ("GameServicesInstaller", "GameHudInstaller", "EcsInstaller"). Call once, after
/// the engine setup.
void RegisterGameTypes();

/// Loads the six configuration assets from `assetsRoot` (assets/config) and binds each as a single
/// instance under its interface. Throws std::runtime_error naming the file when one is missing or bad.
void BindConfigurationAssets(Container& container, const std::string& assetsRoot);

/// Builds and starts the project context: the configuration assets, then the storage services (which load
/// the player's progress and saved game) and the game signals.
void StartGameProject(const std::string& assetsRoot);

/// The context object "[GAME CONTEXT]" of the loaded game scene; std::runtime_error when there is none.
SceneContext& FindGameContext();

/// Loads the scene "Game" by running frames of `loop` (each `dt` seconds long) until it is in, then runs
/// its context and returns it. For headless runs: tests, benchmarks and tools.
Context& LoadGameScene(FrameLoop& loop, float dt);

}  // namespace sixages::game
