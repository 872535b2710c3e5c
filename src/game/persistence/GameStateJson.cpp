#include "game/persistence/GameStateJson.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/persistence/JsonFields.h"
#include "game/persistence/JsonSettings.h"

namespace sixages::game {
namespace {

using Json = nlohmann::ordered_json;
using Converters = SharedJsonSettings::Converters;

template <class T, class ToJson>
Json OrNull(const std::optional<T>& value, ToJson toJson) {
    return value ? toJson(*value) : Json();
}

Json WriteTimer(const Timer& timer) {
    Json json = Json::object();
    json["Hours"] = timer.Hours;
    json["Minutes"] = timer.Minutes;
    json["Seconds"] = timer.Seconds;
    return json;
}

Json WriteUid(const Uid& uid) {
    Json json = Json::object();
    json["_value"] = uid._value;
    return json;
}

Json WriteRecord(const SaveState& record) {
    Json json = Json::object();
    json["Prefab"] = OrNull(record.Prefab, [](const std::string& prefab) { return Json(prefab); });
    json["IsCamera"] = record.IsCamera;
    json["Timer"] = OrNull(record.Timer, WriteTimer);
    json["Rotation"] = Converters::Write(record.Rotation);
    json["Uid"] = OrNull(record.Uid, WriteUid);
    json["Position"] = Converters::Write(record.Position);
    return json;
}

Timer ReadTimer(const Json& json, std::string_view what) {
    JsonFields::Object(json, what);
    Timer timer;
    JsonFields::Member(json, "Hours", timer.Hours, &JsonFields::Int32);
    JsonFields::Member(json, "Minutes", timer.Minutes, &JsonFields::Int32);
    JsonFields::Member(json, "Seconds", timer.Seconds, &JsonFields::Int32);
    return timer;
}

Uid ReadUid(const Json& json, std::string_view what) {
    JsonFields::Object(json, what);
    Uid uid;
    JsonFields::Member(json, "_value", uid._value, &JsonFields::Int32);
    return uid;
}

template <class T>
T ReadConverted(const Json& json, std::string_view) {
    return Converters::Read<T>(json);
}

SaveState ReadRecord(const Json& json, std::string_view what) {
    JsonFields::Object(json, what);
    SaveState record;
    JsonFields::Member(json, "Prefab", record.Prefab, &JsonFields::String);
    JsonFields::Member(json, "IsCamera", record.IsCamera, &JsonFields::Bool);
    JsonFields::Member(json, "Timer", record.Timer, &ReadTimer);
    JsonFields::Member(json, "Rotation", record.Rotation, &ReadConverted<std::optional<Quaternion>>);
    JsonFields::Member(json, "Uid", record.Uid, &ReadUid);
    JsonFields::Member(json, "Position", record.Position, &ReadConverted<std::optional<Vector3>>);
    return record;
}

SaveStateList ReadRecords(const Json& json, std::string_view what) {
    if (!json.is_array()) {
        throw std::invalid_argument(std::string(what) + " is not an array");
    }
    std::vector<SaveState> records;
    records.reserve(json.size());
    for (const Json& record : json) {
        records.push_back(ReadRecord(record, "SaveState[" + std::to_string(records.size()) + "]"));
    }
    return std::make_shared<const std::vector<SaveState>>(std::move(records));
}

}  // namespace

Json JsonRecord<GameState>::Write(const GameState& state) {
    Json records;
    if (state.SaveState) {
        records = Json::array();
        for (const SaveState& record : *state.SaveState) {
            records.push_back(WriteRecord(record));
        }
    }
    Json document = Json::object();
    document["SaveState"] = std::move(records);
    return document;
}

GameState JsonRecord<GameState>::Read(const Json& document) {
    JsonFields::Object(document, "The saved game");
    GameState state;
    JsonFields::Member(document, "SaveState", state.SaveState, &ReadRecords);
    return state;
}

}  // namespace sixages::game
