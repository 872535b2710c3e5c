// The volume is written as the double that equals the float, so reading it back and narrowing gives the
// same float; its text may show more digits than were typed. A level outside the six is refused here: every
// per-level table is indexed by it, so it would stop the game at start with no file named.
#include "game/persistence/PlayerDataJson.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/persistence/JsonFields.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages::game {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::int64_t> ReadTasks(const Json& json, std::string_view what) {
    if (!json.is_array()) {
        throw std::invalid_argument(std::string(what) + " is not an array");
    }
    std::vector<std::int64_t> tasks;
    tasks.reserve(json.size());
    for (const Json& task : json) {
        tasks.push_back(JsonFields::Int64(task, what));
    }
    return tasks;
}

}  // namespace

Json JsonRecord<CommonPlayerData>::Write(const CommonPlayerData& data) {
    Json json = Json::object();
    json["CurrentLevel"] = data.CurrentLevel;
    json["ResourceAmount"] = data.ResourceAmount;
    json["KillsAmount"] = data.KillsAmount;
    json["HasCactus"] = data.HasCactus;
    json["FirstStart"] = data.FirstStart;
    json["Tasks"] = data.Tasks;
    return json;
}

CommonPlayerData JsonRecord<CommonPlayerData>::Read(const Json& document) {
    JsonFields::Object(document, "The player data");
    CommonPlayerData data;
    JsonFields::Member(document, "CurrentLevel", data.CurrentLevel, &JsonFields::Int32);
    JsonFields::Member(document, "ResourceAmount", data.ResourceAmount, &JsonFields::Int32);
    JsonFields::Member(document, "KillsAmount", data.KillsAmount, &JsonFields::Int32);
    JsonFields::Member(document, "HasCactus", data.HasCactus, &JsonFields::Bool);
    JsonFields::Member(document, "FirstStart", data.FirstStart, &JsonFields::Bool);
    JsonFields::Member(document, "Tasks", data.Tasks, &ReadTasks);
    if (data.CurrentLevel < 0 || data.CurrentLevel >= kLevelCount) {
        throw std::invalid_argument("CurrentLevel is " + std::to_string(data.CurrentLevel) + ", not a level from 0 to " +
                                    std::to_string(kLevelCount - 1));
    }
    return data;
}

Json JsonRecord<PlayerSettings>::Write(const PlayerSettings& settings) {
    Json json = Json::object();
    json["LanguageIndex"] = settings.LanguageIndex;
    json["FontSizeIndex"] = settings.FontSizeIndex;
    json["ResolutionIndex"] = settings.ResolutionIndex;
    json["WindowedMode"] = settings.WindowedMode;
    json["VolumeValue"] = static_cast<double>(settings.VolumeValue);
    return json;
}

PlayerSettings JsonRecord<PlayerSettings>::Read(const Json& document) {
    JsonFields::Object(document, "The player settings");
    PlayerSettings settings;
    JsonFields::Member(document, "LanguageIndex", settings.LanguageIndex, &JsonFields::Int32);
    JsonFields::Member(document, "FontSizeIndex", settings.FontSizeIndex, &JsonFields::Int32);
    JsonFields::Member(document, "ResolutionIndex", settings.ResolutionIndex, &JsonFields::Int32);
    JsonFields::Member(document, "WindowedMode", settings.WindowedMode, &JsonFields::Bool);
    JsonFields::Member(document, "VolumeValue", settings.VolumeValue, &JsonFields::Float);
    return settings;
}

}  // namespace sixages::game
