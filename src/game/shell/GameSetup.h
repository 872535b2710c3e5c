#pragma once
/// GameSetup: the process-wide start of the game: its template types and installers, and the
/// configuration assets bound in the project context.

#include <string>

namespace sixages {
class Container;
}

namespace sixages::game {

/// Registers the game's view types with the component registry and the game scene's installers by the
/// names the scene files use ("EcsInstaller", "GameServicesInstaller"). Call once, after the engine setup.
void RegisterGameTypes();

/// Loads the six configuration assets from `assetsRoot` (assets/config) and binds each as a single
/// instance under its interface. Throws std::runtime_error naming the file when one is missing or bad.
void BindConfigurationAssets(Container& container, const std::string& assetsRoot);

}  // namespace sixages::game
