#pragma once
/// GameSetup: the process-wide start of the game: its template types and installers, and the
/// configuration assets bound in the project context.

#include <memory>
#include <string>

namespace sixages {
class Container;
class Context;
class FrameLoop;
class AsyncOperation;
}  // namespace sixages

namespace sixages::game {

/// Registers the game's view types and KvAudioSources with the component registry and the game scene's
/// installers by the names the scene files use ("GameInstaller", "GameUiPrefabInstaller",
/// "GameSoundInstaller", "EcsInstaller", "VelvixInstaller"). Call once, after the engine setup.
void RegisterGameTypes();

/// Loads the six configuration assets from `assetsRoot` (assets/config) and binds each as a single
/// instance under its interface, through ResourceSubstitute (a registered instance wins). Throws
/// std::runtime_error naming the file when one is missing or bad.
void BindConfigurationAssets(Container& container, const std::string& assetsRoot);

/// Builds and starts the project context the game runs on: ProjectInstaller (storage services, social
/// layer, scene loading), ProjectPrefabsInstaller (the configuration assets), SignalInstaller, the Project
/// window layer with its black screen (ProjectUiInstaller), the audio (AudioInstaller), AnalyticsInstaller
/// and HelpersInstaller.
void StartGameProject(const std::string& assetsRoot);

/// Unloads every scene, disposes the project context, destroys the objects kept across scene loads (the
/// project canvas) and drops the running tweens: the end of a game.
void StopGameProject();

/// Clears the uid generator and starts loading the scene "Game" in place of the loaded ones.
std::shared_ptr<AsyncOperation> BeginLoadingGameScene();

/// Runs the context object "[GAME CONTEXT]" of the loaded game scene and returns its context;
/// std::runtime_error "The scene "Game" has no [GAME CONTEXT]" when there is none.
Context& RunGameContext();

/// Loads the scene "Game" by running frames of `loop` (each `dt` seconds long) until it is in, then runs
/// its context and returns it. For headless runs: tests, benchmarks and tools.
Context& LoadGameScene(FrameLoop& loop, float dt);

}  // namespace sixages::game
