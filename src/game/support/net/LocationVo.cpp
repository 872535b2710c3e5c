// One table lists every field with its key suffix, so the JSON forms, the hash and the text form cannot
// disagree about the fields or their order. Numbers the service sends as text ("1") are read too, as its
// answers carry them either way.
#include "game/support/net/LocationVo.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace sixages::game {
namespace {

using Member = std::variant<std::string LocationVo::*, int LocationVo::*, std::int64_t LocationVo::*>;

// Converts a location answer to and from JSON, and to a hash and a text, by looping over kFields
// and visiting each entry's member pointer. The pointer's type picks the treatment: text, int or
// 64-bit. Reading looks up the key from KeyOf and passes the value to ReadText or ReadNumber,
// which throw nlohmann's type error on a value they can't take. Writing uses the same keys, so a
// stored answer reads back through the same path as the service's own.
struct Field {
    const char* name;
    const char* key;  // suffix after the prefix, or the whole key for "ts"
    Member member;
};

// A field added to LocationVo needs an entry here: without one, operator== would compare it while
// the hash, the text and the JSON left it out. Reordering entries changes the hash and the text
// but not the JSON, whose object sorts its keys itself.
const Field kFields[] = {
    {"Ip", "request", &LocationVo::Ip},
    {"Status", "status", &LocationVo::Status},
    {"City", "city", &LocationVo::City},
    {"Region", "region", &LocationVo::Region},
    {"RegionCode", "regionCode", &LocationVo::RegionCode},
    {"RegionName", "regionName", &LocationVo::RegionName},
    {"AreaCode", "areaCode", &LocationVo::AreaCode},
    {"DmaCode", "dmaCode", &LocationVo::DmaCode},
    {"CountryCode", "countryCode", &LocationVo::CountryCode},
    {"CountryName", "countryName", &LocationVo::CountryName},
    {"InEu", "inEU", &LocationVo::InEu},
    {"ContinentCode", "continentCode", &LocationVo::ContinentCode},
    {"ContinentName", "continentName", &LocationVo::ContinentName},
    {"Latitude", "latitude", &LocationVo::Latitude},
    {"Longitude", "longitude", &LocationVo::Longitude},
    {"LocationAccuracyRadius", "locationAccuracyRadius", &LocationVo::LocationAccuracyRadius},
    {"Timezone", "timezone", &LocationVo::Timezone},
    {"TimestampSec", nullptr, &LocationVo::TimestampSec},
};

// A null key marks the fetch time, which this program adds and which therefore takes no service
// prefix. City, for instance, gives "geoplugin_city".
std::string KeyOf(const Field& field) {
    return field.key == nullptr ? "ts" : std::string(LocationVo::kKeyPrefix) + "_" + field.key;
}

// The hash of a 64-bit value folded to 32 bits: low half XOR high half.
std::int32_t Fold64(std::int64_t value) {
    // Unsigned, so the right shift brings in zeros for negative values too. For example
    // 0x0000000100000002 folds to 2 XOR 1 = 3, and -1 folds to 0.
    const auto bits = static_cast<std::uint64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32u));
}

std::int32_t HashOf(const LocationVo& location, const Member& member) {
    return std::visit(
        [&location](auto pointer) -> std::int32_t {
            const auto& value = location.*pointer;
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                // std::hash may differ between standard libraries, so the result is good for use
                // within one run, not for storing or comparing across builds.
                return value.empty() ? 0 : Fold64(static_cast<std::int64_t>(std::hash<std::string>{}(value)));
            } else if constexpr (std::is_same_v<V, int>) {
                return value;
            } else {
                return Fold64(value);
            }
        },
        member);
}

// Uses the library's own exception type, so callers that catch nlohmann::json::exception, such as
// UseStored and WebRequester's Decode, handle a bad number like any other malformed answer.
[[noreturn]] void FailNumber(const nlohmann::json& value) {
    throw nlohmann::json::type_error::create(302, "not a whole number in range: " + value.dump(), &value);
}

template <class V>
void ReadNumber(const nlohmann::json& value, V& out) {
    std::int64_t number = 0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it can't use, so the end must be checked as
        // well: "12" passes, while "12km", "1.5", " 1" and an empty text fail.
        if (error != std::errc{} || end != text.data() + text.size())
            FailNumber(value);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else {
        FailNumber(value);
    }
    // Narrows the range for int fields: a text "3000000000" fits 64 bits but fails here instead of
    // being cut by the cast. For a 64-bit field the test never fires.
    if (number < std::numeric_limits<V>::min() || number > std::numeric_limits<V>::max())
        FailNumber(value);
    out = static_cast<V>(number);
}

// Text fields take numbers too, written as JSON writes them.
void ReadText(const nlohmann::json& value, std::string& out) {
    // Booleans, arrays and objects are refused; a number such as 37.5 becomes the text "37.5".
    if (!value.is_string() && !value.is_number())
        throw nlohmann::json::type_error::create(302, "not text: " + value.dump(), &value);
    out = value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::int32_t LocationVo::GetHashCode() const {
    // Unsigned arithmetic lets the multiplication wrap without undefined behaviour. With an empty
    // Ip, a Status of 200 gives 0 × 397 XOR 200 = 200, and an empty City then makes it 200 × 397 =
    // 79400.
    std::uint32_t hash = 0;
    for (const Field& field : kFields)
        hash = (hash * 397u) ^ static_cast<std::uint32_t>(HashOf(*this, field.member));
    return static_cast<std::int32_t>(hash);
}

std::string LocationVo::ToString() const {
    std::string text;
    for (const Field& field : kFields) {
        // Empty only before the first field: even an empty Ip leaves "Ip: " behind, so the
        // separator still precedes Status.
        if (!text.empty())
            text += ", ";
        text += field.name;
        text += ": ";
        std::visit(
            [this, &text](auto pointer) {
                const auto& value = this->*pointer;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    text += value;
                } else {
                    text += std::to_string(value);
                }
            },
            field.member);
    }
    return text;
}

void to_json(nlohmann::json& j, const LocationVo& location) {
    j = nlohmann::json::object();
    for (const Field& field : kFields)
        std::visit([&](auto pointer) { j[KeyOf(field)] = location.*pointer; }, field.member);
}

void from_json(const nlohmann::json& j, LocationVo& location) {
    for (const Field& field : kFields) {
        const auto found = j.find(KeyOf(field));
        // Skipping leaves the member as it was, which is the default only when the caller passes a
        // fresh object, as get<LocationVo>() does.
        if (found == j.end() || found->is_null())
            continue;
        // A throw from here leaves the fields read so far already assigned in `location`.
        std::visit(
            [&](auto pointer) {
                auto& value = location.*pointer;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    ReadText(*found, value);
                } else {
                    ReadNumber(*found, value);
                }
            },
            field.member);
    }
}

}  // namespace sixages::game
