// Numbers go through the engine's FloatText, which formats and parses without the locale, so a save
// written on a machine with a decimal comma reads back anywhere.
#include "game/persistence/JsonSettings.h"

#include <stdexcept>
#include <string>

#include "engine/json/FloatText.h"

namespace sixages::game {
namespace {

const std::string& Text(const nlohmann::ordered_json& json, const char* what) {
    if (!json.is_string()) {
        throw std::invalid_argument(std::string(what) + " is not a string: " + json.dump());
    }
    return json.get_ref<const std::string&>();
}

}  // namespace

nlohmann::ordered_json Vector2JsonConverter::Write(Vector2 value) {
    return JoinFloats(value);
}

Vector2 Vector2JsonConverter::Read(const nlohmann::ordered_json& json) {
    return SplitVector2(Text(json, "A 2D vector"));
}

nlohmann::ordered_json Vector3JsonConverter::Write(Vector3 value) {
    return JoinFloats(value);
}

Vector3 Vector3JsonConverter::Read(const nlohmann::ordered_json& json) {
    return SplitVector3(Text(json, "A 3D vector"));
}

nlohmann::ordered_json QuaternionJsonConverter::Write(Quaternion value) {
    return JoinFloats(value);
}

Quaternion QuaternionJsonConverter::Read(const nlohmann::ordered_json& json) {
    return SplitQuaternion(Text(json, "A rotation"));
}

}  // namespace sixages::game
