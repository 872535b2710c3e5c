#pragma once
/// The engine's JSON text of the plain records: one object with every field by name, in declaration order,
/// numbers as JSON numbers, bools as true or false, lists as arrays:
/// {"CurrentLevel":1,"ResourceAmount":0,"KillsAmount":3,"HasCactus":false,"FirstStart":false,"Tasks":[]}.

#include <nlohmann/json_fwd.hpp>

#include "game/persistence/JsonRecord.h"
#include "game/persistence/PlayerSettings.h"
#include "game/simulation/save/CommonPlayerData.h"

namespace sixages::game {

/// The player's progress; Read throws std::invalid_argument naming CurrentLevel when it is no level 0 to 5.
template <>
struct JsonRecord<CommonPlayerData> {
    static nlohmann::ordered_json Write(const CommonPlayerData& data);
    static CommonPlayerData Read(const nlohmann::ordered_json& document);
};

/// The player's settings; the volume reads back as exactly the float written.
template <>
struct JsonRecord<PlayerSettings> {
    static nlohmann::ordered_json Write(const PlayerSettings& settings);
    static PlayerSettings Read(const nlohmann::ordered_json& document);
};

}  // namespace sixages::game
