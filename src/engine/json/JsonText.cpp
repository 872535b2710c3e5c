// Leaving out defaults happens on a copy of the document just before it is written, so callers build their
// records member by member in the order they want and never test each value themselves. nlohmann's own
// exceptions are turned into std::invalid_argument here so that no caller needs to know the library.
// Both directions ignore the locale: nlohmann formats numbers itself and reads them with the locale's
// decimal point swapped in.
#include "engine/json/JsonText.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace sixages {
namespace {

bool IsDefault(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) {
        return !value.get<bool>();
    }
    if (value.is_number_float()) {
        return value.get<double>() == 0.0;  // -0.0 counts too
    }
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() == 0;
    }
    return value.is_number_integer() && value.get<std::int64_t>() == 0;
}

bool IsOmitted(const nlohmann::ordered_json& value, JsonOmit omit) {
    switch (omit) {
        case JsonOmit::Nothing:
            return false;
        case JsonOmit::Nulls:
            return value.is_null();
        case JsonOmit::NullsAndDefaults:
            return value.is_null() || IsDefault(value);
    }
    return false;
}

void Omit(nlohmann::ordered_json& value, JsonOmit omit) {
    if (!value.is_structured()) {
        return;  // iterating a plain value would visit the value itself
    }
    if (value.is_object()) {
        for (auto member = value.begin(); member != value.end();) {
            member = IsOmitted(*member, omit) ? value.erase(member) : std::next(member);
        }
    }
    for (auto& child : value) {
        Omit(child, omit);
    }
}

}  // namespace

std::string WriteJsonText(nlohmann::ordered_json document, JsonOmit omit) {
    Omit(document, omit);
    try {
        return document.dump();
    } catch (const nlohmann::ordered_json::type_error& error) {
        throw std::invalid_argument(std::string("Cannot write JSON: ") + error.what());
    }
}

nlohmann::ordered_json ReadJsonText(std::string_view text) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& error) {  // a number beyond double is out_of_range
        throw std::invalid_argument(std::string("Cannot read JSON: ") + error.what());
    }
}

}  // namespace sixages
