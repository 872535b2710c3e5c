#pragma once
/// LocationVo: a geolocation-by-IP answer, with the service's JSON keys and the time it was fetched.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sixages::game {

/// The JSON keys are the service's own: kKeyPrefix + "_" + a suffix per field ("geoplugin_city"); the
/// fetch time is under "ts".
class LocationVo {
public:
    /// The prefix of the service's keys.
    static constexpr const char* kKeyPrefix = "geoplugin";

    std::string Ip;
    int Status = 0;
    std::string City;
    std::string Region;
    std::string RegionCode;
    std::string RegionName;
    std::string AreaCode;
    std::string DmaCode;
    std::string CountryCode;
    std::string CountryName;
    int InEu = 0;
    std::string ContinentCode;
    std::string ContinentName;
    std::string Latitude;
    std::string Longitude;
    std::string LocationAccuracyRadius;
    std::string Timezone;
    /// When the answer was fetched. [Units: Unix seconds]
    std::int64_t TimestampSec = 0;

    /// Every field equal.
    friend bool operator==(const LocationVo&, const LocationVo&) = default;
    /// Starts from Ip's hash (0 when empty) and folds in each later field as hash × 397 XOR field hash.
    std::int32_t GetHashCode() const;
    /// "Ip: <ip>, Status: <status>, ..., TimestampSec: <ts>", every field in declaration order.
    std::string ToString() const;
};

/// Writes every field under its key.
void to_json(nlohmann::json& j, const LocationVo& location);
/// Reads the fields present; a missing or null key keeps the field's default. Whole numbers may come as
/// numbers or digit texts, text fields as text or numbers; anything else, or a number out of the field's
/// range, throws nlohmann's type error.
void from_json(const nlohmann::json& j, LocationVo& location);

}  // namespace sixages::game
