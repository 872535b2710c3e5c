/*
 * Turns a GameState into an ordered JSON document and back. Writing builds one object per nested
 * value and leaves nulls and defaults in place for the settings to drop later. Reading goes top
 * down through JsonFields::Member, which hands each present member to a reader along with its
 * name. Records are checked for shape and number range only, while the player's place must also
 * pass limits on position, facing and tile. The first fault throws std::invalid_argument, so no
 * partial state is returned.
 */
#include "game/persistence/GameStateJson.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/FloatText.h"
#include "game/persistence/JsonFields.h"
#include "game/persistence/JsonSettings.h"

namespace sixages::game {
namespace {

using Json = nlohmann::ordered_json;
using Converters = SharedJsonSettings::Converters;

// An empty optional becomes JSON null, which Member skips on reading, so it comes back empty.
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

// The object is written even when its value is 0, so a Uid of 0 stays distinct from no Uid: {}
// against a member left out.
Json WriteUid(const Uid& uid) {
    Json json = Json::object();
    json["_value"] = uid._value;
    return json;
}

Json WriteRecord(const SaveState& record) {
    // An ordered_json keeps insertion order, so the order of these assignments is the order in the
    // file.
    Json json = Json::object();
    json["Prefab"] = OrNull(record.Prefab, [](const std::string& prefab) { return Json(prefab); });
    json["IsCamera"] = record.IsCamera;
    json["Timer"] = OrNull(record.Timer, WriteTimer);
    json["Rotation"] = Converters::Write(record.Rotation);
    json["Uid"] = OrNull(record.Uid, WriteUid);
    json["Position"] = Converters::Write(record.Position);
    return json;
}

// `what` names only the object itself; Member passes the plain member name to Int32, so a bad
// value is reported as "Hours".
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

// Gives the converters the (value, name) form that Member calls; the name goes unused, so a fault
// carries just the converter's own text.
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

Json WritePlace(const PlayerPlace& place) {
    Json tile = Json::object();
    tile["X"] = place.Tile.X;
    tile["Z"] = place.Tile.Z;
    Json json = Json::object();
    json["Position"] = Converters::Write(place.Position);
    json["Facing"] = Converters::Write(place.Facing);
    json["Tile"] = std::move(tile);
    return json;
}

[[noreturn]] void Refuse(std::string_view what, const std::string& why) {
    throw std::invalid_argument(std::string(what) + " " + why);
}

std::int32_t ReadTileAxis(const Json& json, std::string_view what) {
    const std::int32_t value = JsonFields::Int32(json, what);
    if (value < -PlayerPlace::kMaxTile || value > PlayerPlace::kMaxTile) {
        Refuse(what, "is not a tile within " + std::to_string(PlayerPlace::kMaxTile) + " of the origin");
    }
    return value;
}

// The converter's own fault, with the member it was reading in front.
template <class T>
T Named(const Json& json, std::string_view what) {
    try {
        return Converters::Read<T>(json);
    } catch (const std::invalid_argument& fault) {
        // For a place whose Position is the number 5 the message is "Player.Position cannot be
        // read: A 3D vector is not a string: 5".
        Refuse(what, std::string("cannot be read: ") + fault.what());
    }
}

Vector3 ReadPosition(const Json& json, std::string_view what) {
    const Vector3 position = Named<Vector3>(json, what);
    for (const float axis : {position.x, position.y, position.z}) {
        // Each axis is limited on its own, so the allowed space is a cube; the negated test also
        // refuses NaN, for which <= is false.
        if (!(std::fabs(axis) <= PlayerPlace::kMaxCoordinate)) {
            Refuse(what, "is not a position within " + FormatFloat(PlayerPlace::kMaxCoordinate) +
                             " world units of the origin: " + json.dump());
        }
    }
    return position;
}

Quaternion ReadFacing(const Json& json, std::string_view what) {
    constexpr float kUnitTolerance = 0.01f;
    const Quaternion facing = Named<Quaternion>(json, what);
    const float length =
        std::sqrt(facing.x * facing.x + facing.y * facing.y + facing.z * facing.z + facing.w * facing.w);
    // Lengths from about 0.99 to 1.01 pass: "0|0|0|1" has length 1, while "0|0|0|0" is off by 1
    // and is refused, as is NaN. The facing is returned as read, not normalised.
    if (!(std::fabs(length - 1.0f) <= kUnitTolerance)) {
        Refuse(what, "is not a rotation (a quaternion of unit length): " + json.dump());
    }
    return facing;
}

// Position, Facing and Tile are required: a place with one missing would stand the player somewhere it
// never was. A tile coordinate left out reads as 0, as the records' other integers do.
PlayerPlace ReadPlace(const Json& json, std::string_view what) {
    JsonFields::Object(json, what);
    const std::string at(what);
    // Member would skip an absent or null entry and leave a default, so the three are checked
    // first; the at() calls below then find a value.
    for (const char* member : {"Position", "Facing", "Tile"}) {
        if (json.find(member) == json.end() || json.at(member).is_null()) {
            Refuse(at + "." + member, "is missing");
        }
    }
    PlayerPlace place;
    place.Position = ReadPosition(json.at("Position"), at + ".Position");
    place.Facing = ReadFacing(json.at("Facing"), at + ".Facing");
    const Json& tile = JsonFields::Object(json.at("Tile"), at + ".Tile");
    // The lambda ignores the short name "X" it is given, so that a fault reads "Player.Tile.X".
    JsonFields::Member(tile, "X", place.Tile.X, [&](const Json& value, std::string_view) {
        return ReadTileAxis(value, at + ".Tile.X");
    });
    JsonFields::Member(tile, "Z", place.Tile.Z, [&](const Json& value, std::string_view) {
        return ReadTileAxis(value, at + ".Tile.Z");
    });
    return place;
}

SaveStateList ReadRecords(const Json& json, std::string_view what) {
    if (!json.is_array()) {
        throw std::invalid_argument(std::string(what) + " is not an array");
    }
    std::vector<SaveState> records;
    records.reserve(json.size());
    for (const Json& record : json) {
        // The size before the push is the record's index, so the first is named "SaveState[0]";
        // one bad record fails the whole list.
        records.push_back(ReadRecord(record, "SaveState[" + std::to_string(records.size()) + "]"));
    }
    return std::make_shared<const std::vector<SaveState>>(std::move(records));
}

}  // namespace

Json JsonRecord<GameState>::Write(const GameState& state) {
    // Stays null for a null list, while an empty list becomes [], so the document tells the two
    // apart.
    Json records;
    if (state.SaveState) {
        records = Json::array();
        for (const SaveState& record : *state.SaveState) {
            records.push_back(WriteRecord(record));
        }
    }
    Json document = Json::object();
    document["SaveState"] = std::move(records);
    document["Player"] = OrNull(state.Player, WritePlace);
    return document;
}

GameState JsonRecord<GameState>::Read(const Json& document) {
    JsonFields::Object(document, "The saved game");
    GameState state;
    JsonFields::Member(document, "SaveState", state.SaveState, &ReadRecords);
    JsonFields::Member(document, "Player", state.Player, &ReadPlace);
    return state;
}

}  // namespace sixages::game
