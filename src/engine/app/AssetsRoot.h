#pragma once
/// AssetsRoot: where the running program finds the game's data (templates, scenes, sounds, images).

#include <string>

namespace sixages {

/// The folder of the game's data, found from the program's own location; std::runtime_error naming the
/// folder looked for when it is missing. Each platform has its own definition.
std::string AssetsRoot();

}  // namespace sixages
