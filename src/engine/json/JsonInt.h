#pragma once
/// JsonInt: whether a parsed JSON value is an integer that an int holds, for strict readers.

#include <cstdint>
#include <limits>

namespace sixages {

/// True when `json` (an nlohmann::json or ordered_json) is an integral JSON number in the range of int;
/// false for floating-point numbers, even whole ones, and for every other kind of value.
template <class Json>
bool FitsInt(const Json& json) {
    if (json.is_number_unsigned()) {
        return json.template get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!json.is_number_integer()) {
        return false;
    }
    const auto value = json.template get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace sixages
