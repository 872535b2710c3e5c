#pragma once
/// ECameraType: the identifiers of camera bindings.

#include <cstdint>

namespace sixages::game {

/// GameCamera names the game scene's camera binding; ProjectCamera is declared for the project's and bound
/// nowhere.
enum class ECameraType : std::int32_t { GameCamera = 0, ProjectCamera = 1 };

}  // namespace sixages::game
