#pragma once
/// The JSON form of the saved game: {"SaveState":[records]}, each record with "Prefab" first, then
/// "IsCamera", "Timer", "Rotation", "Uid", "Position"; written with the shared settings, so null and
/// default members are left out: {"Prefab":"MainCamera","Uid":{}}. The player's place follows the list as
/// "Player": {"Position":"x|y|z","Facing":"x|y|z|w","Tile":{"X":..,"Z":..}}.

#include <nlohmann/json_fwd.hpp>

#include "game/persistence/JsonRecord.h"
#include "game/simulation/save/GameState.h"

namespace sixages::game {

/// "Timer" is {"Hours","Minutes","Seconds"}, "Uid" is {"_value"} (zeros left out by the settings),
/// "Rotation" is "x|y|z|w" and "Position" "x|y|z". A missing or null "SaveState" reads as a null list, a
/// missing or null "Player" as no place. A "Player" must hold all three members, a position within
/// PlayerPlace::kMaxCoordinate, a facing of unit length and a tile within PlayerPlace::kMaxTile;
/// std::invalid_argument naming the member otherwise.
template <>
struct JsonRecord<GameState> {
    static nlohmann::ordered_json Write(const GameState& state);
    static GameState Read(const nlohmann::ordered_json& document);
};

}  // namespace sixages::game
