#pragma once
/// EScene: the scenes of the build; each member's name is the name of the scene it stands for.

#include <cstdint>
#include <string>

namespace sixages::game {

/// The scenes of the build.
enum class EScene : std::int32_t { SplashScene = 0, LoadingScene = 1, MainMenu = 2, Game = 3 };

/// The member's name: "SplashScene", "LoadingScene", "MainMenu" or "Game".
std::string ToString(EScene scene);

}  // namespace sixages::game
