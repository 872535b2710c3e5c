#pragma once
/// EWindowLayer: the window layers; each one has its own window stack and is the identifier of its signals.

#include <cstdint>

namespace sixages::game {

/// A layer of windows. The project context serves Project (the black screen over scene changes), each scene
/// context serves Local (its own screens); no context of the game serves Cheat.
enum class EWindowLayer : std::int32_t { Local = 0, Project = 1, Cheat = 2 };

}  // namespace sixages::game
