#pragma once
/// Enumerations of the configuration assets (object kinds, player classes) and the level count.

#include <array>
#include <cstddef>
#include <string_view>

namespace sixages::game {

/// Number of levels (ages); every per-level table holds at least this many entries, entry 0 first.
inline constexpr int kLevelCount = 6;

/// The kind of object that a level builds.
enum class EFabricsName : int { Tile = 0, Pickable = 1, Enemy = 2, Player = 3, Grass = 4, Environment = 5 };

/// The way the player fights on a level.
enum class EPlayerClass : int { Melee = 0, Gunfire = 1 };

/// Member names of EFabricsName, indexed by value.
inline constexpr std::array<std::string_view, 6> kFabricsNames{"Tile",   "Pickable", "Enemy",
                                                               "Player", "Grass",    "Environment"};

/// Member names of EPlayerClass, indexed by value.
inline constexpr std::array<std::string_view, 2> kPlayerClassNames{"Melee", "Gunfire"};

/// The member name, e.g. "Grass"; throws std::out_of_range for a value outside the enumeration.
constexpr std::string_view ToString(EFabricsName name) {
    return kFabricsNames.at(static_cast<std::size_t>(name));
}

}  // namespace sixages::game
